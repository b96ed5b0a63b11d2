#include "game/tutorial/TutorialGUI.hpp"

#include "game/board/GridController.hpp"
#include "game/config/GameplayConfiguration.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreen.hpp"
#include "game/screens/ScreenFigure.hpp"

#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include "tests/game/screens/GameScreens.hpp"
#include "tests/game/tutorial/TutorialGuideFixture.hpp"

namespace {

class TutorialGUITest : public TutorialGuideFixture {
protected:
    [[nodiscard]] GameScreens screens() const { return GameScreens(scene()); }
    [[nodiscard]] const GUIScreen& tutorialScreen() const {
        const GUIScreen* screen = screens().open(GUIScreenType::Tutorial);
        EXPECT_NE(screen, nullptr) << "the tutorial screen is not open";
        return *screen;
    }
    [[nodiscard]] engine::SceneObject& part(const char* name) const {
        return GameScreens::element(tutorialScreen(), name);
    }
    [[nodiscard]] std::string description() const {
        return GameScreens::text(tutorialScreen(), "Description");
    }
    [[nodiscard]] engine::SceneObject& nextButton() const { return part("NextButton"); }
    // Shown and clickable, or hidden and switched off.
    void expectButton(bool shown) const {
        EXPECT_EQ(nextButton().activeInHierarchy(), shown);
        EXPECT_EQ(nextButton().getComponent<engine::Button>()->enabled(), shown);
    }
    // Taps the continue button where the player sees it, through the UI event system.
    void tapNext() { tap(GameScreens::centre(tutorialScreen(), "NextButton")); }
};

TEST_F(TutorialGUITest, EachLevelRefreshesTheOneTutorialScreen) {
    TutorialLevelSO& page = addTextPage("Welcome!\nDrag across equal numbers to make a chain.");
    page.ButtonText = "GO";
    addBoardLevel({{1, 2}, {3, 4}}, {{{0, 0}, 1.0f, false}}).Description = "Join them.";
    addTextPage("The end.");
    startGame();
    settle();
    const GUIScreen* screen = scene().findComponent<GUIScreen>();
    EXPECT_EQ(description(), page.Description);
    EXPECT_EQ(nextButton().getComponentInChildren<engine::Text>()->text(), "GO");
    EXPECT_TRUE(part("Description").getComponent<engine::Text>()->wrap());
    expectButton(true);
    const std::string saved = dataFolder.read("krelpp");

    tapNext();
    EXPECT_EQ(game().Progress.tutorialLevel, 1);
    EXPECT_EQ(description(), "Join them.");
    expectButton(false);
    // The same screen, not a new one, and no save on the way.
    EXPECT_EQ(scene().findComponent<GUIScreen>(), screen);
    settle();
    EXPECT_EQ(dataFolder.read("krelpp"), saved);
}

TEST_F(TutorialGUITest, ThePresenterStandsInFrontUnderItsMarkInTheTutorialPose) {
    addTextPage("Hello");
    startGame();
    settle();
    engine::SceneObject& figure = part("Woman");
    EXPECT_EQ(figure.getComponent<engine::Animator>()->getInteger("State"),
              ScreenFigure::WaveState);
    const glm::vec3 world = figure.transform().position();
    EXPECT_FLOAT_EQ(world.z, -10.0f);
    const glm::vec2 mark =
        part("WomanCanvasPosition").getComponent<engine::RectTransform>()->screenRect().center();
    const glm::vec3 seen = engine::Camera::main(scene())->worldToScreenPoint(world);
    EXPECT_NEAR(seen.x, mark.x, 0.5f);
    EXPECT_NEAR(seen.y, mark.y, 0.5f);
}

TEST_F(TutorialGUITest, ContinueOnTheLastLevelStartsNormalPlay) {
    addTextPage("Reach 10 to win!");
    startGame();
    settle();
    tapNext();
    settle();
    EXPECT_FALSE(game().TutorialLevel().isTutorial);
    EXPECT_NE(screens().open(GUIScreenType::Gameplay), nullptr);
    EXPECT_EQ(screens().open(GUIScreenType::Tutorial), nullptr);
    EXPECT_EQ(scene().findObjectByName("Description"), nullptr) << "the tutorial screen stays";
    EXPECT_EQ(controller().Hand(), nullptr);
    const glm::ivec2 size = GameplayConfiguration::Instance()->GridSize;
    EXPECT_EQ(grid().Numbers().width(), size.x);
    EXPECT_EQ(grid().Numbers().height(), size.y);
}

} // namespace
