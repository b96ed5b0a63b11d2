#include "game/tutorial/HintController.hpp"

#include "game/board/GridController.hpp"
#include "game/config/GameSettings.hpp"
#include "game/config/GameplayConfiguration.hpp"
#include "game/flow/GameManager.hpp"
#include "game/tutorial/TutorialController.hpp"

#include "engine/core/Scene.hpp"
#include "engine/platform/HeadlessPlatform.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include "tests/game/GameFixture.hpp"
#include "tests/game/screens/GameScreens.hpp"

namespace {

// One chain on the board: three 3s in the middle column, rows 1 to 3; everything else quiet.
class HintControllerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        settle();
        Rows rows = quietBoard(5);
        for (int y = 1; y <= 3; ++y)
            put(rows, {2, y}, 3);
        setBoard(rows);
    }
    [[nodiscard]] const HintController& hint() const {
        return *scene().findComponent<HintController>();
    }
    [[nodiscard]] const TutorialController& guide() const {
        return *scene().findComponent<TutorialController>();
    }
    const std::vector<glm::ivec2> chain{{2, 1}, {2, 2}, {2, 3}};
};

TEST_F(HintControllerTest, AfterEightSecondsWithoutATouchTheHandTracesAChainAndATouchHidesIt) {
    advance(HintController::IdleSeconds - 0.5);
    EXPECT_TRUE(hint().Shown().empty()) << "too early";
    EXPECT_EQ(guide().Hand(), nullptr);
    advance(1.0);
    const std::vector<glm::ivec2> shown = hint().Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown == chain || shown == std::vector<glm::ivec2>(chain.rbegin(), chain.rend()));
    ASSERT_NE(guide().Hand(), nullptr);
    EXPECT_EQ(guide().Hand()->transform().position(), guide().HandPosition(shown.front()));

    tap(); // beside the board: an empty move
    EXPECT_TRUE(hint().Shown().empty());
    EXPECT_EQ(guide().Hand(), nullptr);
    settle();
    advance(HintController::IdleSeconds - 0.5);
    EXPECT_TRUE(hint().Shown().empty()) << "the wait starts again when the board rests";
    advance(1.0);
    EXPECT_EQ(hint().Shown().size(), 3u);
}

// The hand reads on the background: dark in the light look, light in the dark one, and it
// changes with a look that changes while it shows.
TEST_F(HintControllerTest, TheHandWearsTheShownLook) {
    const auto brightness = [this] {
        const engine::SceneObject* hand = guide().Hand();
        EXPECT_NE(hand, nullptr);
        const glm::vec4 c =
            hand ? hand->getComponent<engine::SpriteRenderer>()->color() : glm::vec4(0.5f);
        return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    };
    const auto turn = [this](bool dark) {
        platform().setPrefersDarkColours(dark);
        scene().pause(true);
        scene().pause(false);
        frames(1);
    };
    advance(HintController::IdleSeconds + 0.5);
    EXPECT_LT(brightness(), 0.3f) << "light look";
    turn(true);
    EXPECT_GT(brightness(), 0.7f) << "turned dark while it shows";
    EXPECT_NEAR(guide().Hand()->getComponent<engine::SpriteRenderer>()->color().a,
                TutorialController::VisibleAlpha, 1e-3f)
        << "the fade is kept";
    tap();
    settle();
    advance(HintController::IdleSeconds + 0.5);
    EXPECT_GT(brightness(), 0.7f) << "a new hand in the dark look";
    turn(false);
    EXPECT_LT(brightness(), 0.3f) << "turned light while it shows";
}

// The wait is a timer: a resting board runs no frame until it is due.
TEST_F(HintControllerTest, WaitingForTheHintKeepsNoFrameLoopAwake) {
    advance(1.0);
    const double idle = scene().secondsUntilNextFrame();
    EXPECT_GT(idle, HintController::IdleSeconds - 1.5);
    EXPECT_LE(idle, HintController::IdleSeconds - 1.0 + 1e-6);
}

// With the switch off there is nothing to wait for: the resting board sets no timer at all.
TEST_F(HintControllerTest, WithTheSwitchOffARestingBoardWaitsForNothing) {
    GameSettings::SetHintsOn(platform().preferences(), game().Mode(), false);
    tap();
    settle();
    advance(1.0);
    EXPECT_EQ(scene().secondsUntilNextFrame(), std::numeric_limits<double>::infinity());
}

TEST_F(HintControllerTest, TheSwitchAndTheMenuKeepItAway) {
    GameSettings::SetHintsOn(platform().preferences(), game().Mode(), false);
    advance(2 * HintController::IdleSeconds);
    EXPECT_TRUE(hint().Shown().empty()) << "the switch is off";

    GameSettings::SetHintsOn(platform().preferences(), game().Mode(), true);
    tap(); // the wait starts from a touch
    settle();
    tap(GameScreens::centre(*GameScreens(scene()).open(GUIScreenType::Gameplay), "Menu"));
    advance(2 * HintController::IdleSeconds);
    EXPECT_TRUE(hint().Shown().empty()) << "the menu is open";
}

// A mode made to be played without help starts with the hint off, until the player turns it on
// for that mode.
class ExpertHintTest : public HintControllerTest {
protected:
    void SetUp() override {
        modes = {{"Classic", boardSize, newValues}, {"Expert", boardSize, newValues, false, false}};
        engine::Preferences preferences(dataFolder.path().string());
        GameSettings::SetModeName(preferences, "Expert");
        HintControllerTest::SetUp();
    }
};

TEST_F(ExpertHintTest, HintsStartAsTheModeSays) {
    ASSERT_EQ(game().Mode().Name, "Expert");
    advance(2 * HintController::IdleSeconds);
    EXPECT_TRUE(hint().Shown().empty());
    GameSettings::SetHintsOn(platform().preferences(), game().Mode(), true);
    tap();
    settle();
    advance(HintController::IdleSeconds + 0.5);
    EXPECT_EQ(hint().Shown().size(), 3u);
    EXPECT_TRUE(GameSettings::HintsOn(platform().preferences(),
                                      GameplayConfiguration::Instance()->Mode("Classic")))
        << "each mode keeps its own switch";
}

} // namespace
