#include "game/tutorial/TutorialGUI.hpp"

#include "game/board/GridController.hpp"
#include "game/chain/InputManager.hpp"
#include "game/config/GameplayConfiguration.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreen.hpp"
#include "game/screens/ScreenFigure.hpp"

#include "engine/input/InputSystem.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include "tests/game/screens/GameScreens.hpp"
#include "tests/game/tutorial/TutorialGuideFixture.hpp"

#include <filesystem>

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
    void escape() {
        scene().input().keyboard().setKey(engine::Key::Escape, true);
        frames(1);
        scene().input().keyboard().setKey(engine::Key::Escape, false);
    }
    // Of a text page, a board level whose pair of 2s makes a 3 and a last text page, those from
    // the page on.
    void addPagesFrom(int page) {
        if (page <= 0)
            addTextPage("Welcome!");
        if (page <= 1)
            addBoardLevel({{2, 2}, {3, 4}}, {{{0, 1}, 1.0f, true}, {{1, 1}, 1.0f, true}});
        addTextPage("Reach 10 to win!");
    }
};

TEST_F(TutorialGUITest, EachLevelRefreshesTheOneTutorialScreen) {
    // The reference outlives the two later additions because the fixture keeps its levels in a
    // deque, which does not move elements on emplace_back. The text is read through it again
    // further down.
    TutorialLevelSO& page = addTextPage("Welcome!\nDrag across equal numbers to make a chain.");
    page.ButtonText = "GO";
    // Two rows from the top and a hand path of one point. addBoardLevel() does not set
    // ContinueButton, as addTextPage() does, so the button is expected to go away on this level.
    addBoardLevel({{1, 2}, {3, 4}}, {{{0, 0}, 1.0f, false}}).Description = "Join them.";
    addTextPage("The end.");
    startGame();
    settle();
    // Kept so that the address can be compared after the level change.
    const GUIScreen* screen = scene().findComponent<GUIScreen>();
    EXPECT_EQ(description(), page.Description);
    EXPECT_EQ(nextButton().getComponentInChildren<engine::Text>()->text(), "GO");
    EXPECT_TRUE(part("Description").getComponent<engine::Text>()->wrap());
    expectButton(true);
    // Read after settle(), so what start-up writes is already included and a later difference
    // would come from the tap.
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
    EXPECT_EQ(figure.getComponentInChildren<engine::Animator>()->getInteger("State"),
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
    EXPECT_EQ(game().Mode().Name, "Relaxed") << "a new player's first game";
    const glm::ivec2 size = game().Mode().GridSize;
    EXPECT_EQ(grid().Numbers().width(), size.x);
    EXPECT_EQ(grid().Numbers().height(), size.y);
}

// Skip (its button or Escape) leaves the tutorial from any page, also in the middle of the hand's
// drag or of a merge: normal play follows, a new player's in Relaxed, and the levels' merges
// count for nothing.
TEST_F(TutorialGUITest, SkipLeavesTheTutorialFromAnyPage) {
    struct Case {
        const char* name;
        int page;
        bool byEscape;
        bool midMerge; // Skip asked for while the level's chain merges
    } cases[] = {
        {"the first text page, by the button", 0, false, false},
        {"the board level, by Escape", 1, true, false},
        {"the board level, during its merge", 1, false, true},
        {"the last text page, by Escape", 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player each time.
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.path()))
            std::filesystem::remove_all(file.path());
        clearLevels();
        addPagesFrom(c.page);
        startGame();
        settle();
        if (c.midMerge) {
            drag({{0, 1}, {1, 1}});
            frames(2);
            ASSERT_EQ(game().Progress.Points, 0) << "the merge is still to score";
        }
        if (c.byEscape)
            escape();
        else
            tap(GameScreens::centre(tutorialScreen(), "SkipButton"));
        // A tap on a text page also ends it, so the skip may wait for the next page to land.
        settle();
        frames(1);
        settle();
        EXPECT_FALSE(game().TutorialLevel().isTutorial);
        EXPECT_EQ(screens().open(GUIScreenType::Tutorial), nullptr);
        EXPECT_NE(screens().open(GUIScreenType::Gameplay), nullptr);
        EXPECT_EQ(controller().Hand(), nullptr);
        EXPECT_EQ(game().Mode().Name, "Relaxed");
        EXPECT_EQ(game().Progress.Points, 0);
        EXPECT_EQ(game().Progress.BestPoints, 0) << "a tutorial merge is no best score";
        EXPECT_EQ(grid().Numbers().width(), game().Mode().GridSize.x);
        EXPECT_TRUE(input().InputEnabled());
    }
}

} // namespace
