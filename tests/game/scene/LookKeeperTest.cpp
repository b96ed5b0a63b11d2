#include "game/scene/LookKeeper.hpp"

#include "game/board/Number.hpp"
#include "game/config/AssetsConfiguration.hpp"
#include "game/config/GameSettings.hpp"
#include "game/templates/ScreenLayout.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/ui/Image.hpp"

#include "tests/game/GameFixture.hpp"
#include "tests/game/screens/GameScreens.hpp"

#include <optional>

namespace {

// The look the game wears, as the player sees it: the tiles' colours and digits, the
// background and the bar over the board.
class LookKeeperTest : public GameFixture {
protected:
    void beforeFirstFrame() override { platform().setPrefersDarkColours(systemChoice); }

    void expectLook(bool dark) {
        const AssetsConfiguration& assets = *AssetsConfiguration::Instance();
        const AssetsConfiguration::Look& look = dark ? assets.Dark : assets.Light;
        EXPECT_EQ(assets.DarkShown(), dark);
        const Number& five = *tile({0, 0});
        const engine::Material& material = look.materials[static_cast<std::size_t>(five.Value())];
        EXPECT_EQ(five.meshRenderer->materialColor(), material.color);
        EXPECT_EQ(glm::vec3(five.numberText->color()), glm::vec3(material.textColor));
        EXPECT_EQ(engine::Camera::main(scene())->backgroundTop(), look.backgroundTop);
        const GUIScreen* gameplay = GameScreens(scene()).open(GUIScreenType::Gameplay);
        ASSERT_NE(gameplay, nullptr);
        const glm::vec4 bar =
            GameScreens::element(*gameplay, "TopBar").getComponent<engine::Image>()->color();
        EXPECT_EQ(bar == ScreenLayout::Bar, !dark);
    }
    // A board of 5s: its tiles have dark digits in one look and light ones in the other.
    void fives() {
        settle();
        setBoard(Rows(6, std::vector<int>(5, 5)));
        settle();
    }

    std::optional<bool> systemChoice;
};

TEST_F(LookKeeperTest, TheSystemsChoiceWinsOverThePlayersSwitch) {
    struct Case {
        const char* name;
        std::optional<bool> system;
        bool switchOn;
        bool dark;
    } cases[] = {
        {"no system choice, switch off", std::nullopt, false, false},
        {"no system choice, switch on", std::nullopt, true, true},
        {"system dark, switch off", true, false, true},
        {"system light, switch on", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        systemChoice = c.system;
        GameSettings::SetDarkOn(platform().preferences(), c.switchOn);
        restartGame();
        fives();
        expectLook(c.dark);
    }
}

// The system's choice changes while the game is away (hidden, paused): it wears the new look
// when it comes back, tiles already on the board included.
TEST_F(LookKeeperTest, ASystemChangeShowsWhenTheGameComesBack) {
    fives();
    expectLook(false);
    platform().setPrefersDarkColours(true);
    scene().pause(true);
    scene().pause(false);
    frames(1);
    expectLook(true);
    platform().setPrefersDarkColours(false);
    scene().pause(true);
    scene().pause(false);
    frames(1);
    expectLook(false);
}

} // namespace
