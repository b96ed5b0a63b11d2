#include "game/screens/GameplayGUI.hpp"

#include "game/board/GridController.hpp"
#include "game/config/AssetsConfiguration.hpp"
#include "game/flow/GameManager.hpp"

#include "engine/ui/Image.hpp"

#include "tests/game/GameFixture.hpp"
#include "tests/game/screens/GameScreens.hpp"

namespace {

using Rows = std::vector<std::vector<int>>;

// No two equal neighbours apart from four 4s along the bottom and the two 1s at the top, which
// keep a move on the board whatever the refill brings (values 1 to 5); five 9s are the best.
const Rows Board = {
    {1, 1, 6, 7, 6}, {8, 9, 8, 9, 8}, {6, 7, 6, 7, 6},
    {8, 9, 8, 9, 8}, {6, 7, 6, 7, 6}, {4, 4, 4, 4, 9},
};

class GameplayGUITest : public GameFixture {};

TEST_F(GameplayGUITest, TheBarShowsTheScoreStepByStepAndTheBestTileValue) {
    settle();
    const GameScreens screens(scene());
    GUIScreen* bar = screens.open(GUIScreenType::Gameplay);
    ASSERT_NE(bar, nullptr);
    setBoard(Board);
    grid().BestNumberSearch(); // the search broadcasts "UpdatePoints"
    EXPECT_EQ(GameScreens::text(*bar, "Score"), "Score: 0");
    EXPECT_EQ(GameScreens::text(*bar, "Best"), "9");
    EXPECT_EQ(GameScreens::text(*bar, "Count"), "x 5");
    const auto* badge = GameScreens::element(*bar, "BestBadge").getComponent<engine::Image>();
    EXPECT_EQ(badge->color(), AssetsConfiguration::Instance()->GetApropirateColor(9).color);

    std::vector<std::string> shown{GameScreens::text(*bar, "Score")};
    drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    for (int frame = 0; frame < 300; ++frame) {
        frames(1);
        if (const std::string now = GameScreens::text(*bar, "Score"); now != shown.back())
            shown.push_back(now);
    }
    // Merge steps score 0, 1 and 2: the text follows each merge, not just the chain's total.
    EXPECT_EQ(shown, (std::vector<std::string>{"Score: 0", "Score: 1", "Score: 3"}));
    EXPECT_EQ(game().Progress.Points, 3);
    EXPECT_EQ(GameScreens::text(*bar, "Best"), "9"); // a tile value, not the score
    EXPECT_EQ(GameScreens::text(*bar, "Count"), "x 5");
    EXPECT_EQ(screens.open(GUIScreenType::Gameplay), bar);
}

// The free height a tall phone leaves over the board shows the mode, its best score and the next
// goal;
// a wide screen, whose board takes the full height, shows neither.
// In portrait where the free height over the board has room; in landscape under the card.
TEST_F(GameplayGUITest, TheFreeHeightOverTheBoardShowsTheNextGoalAndTheBestScore) {
    game().Progress.BestPoints = 321;
    setBoard(Board);
    grid().BestNumberSearch();
    const GUIScreen* bar = GameScreens(scene()).open(GUIScreenType::Gameplay);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GameScreens::text(*bar, "BestCaption"), "best tile");
    struct Case {
        glm::ivec2 screen;
        bool shown;
    } cases[] = {{{360, 800}, true}, {{540, 600}, false}, {{844, 390}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.x);
        platform().setScreenSize(c.screen);
        platform().setSafeArea({0, 0, float(c.screen.x), float(c.screen.y)});
        frames(2);
        const engine::SceneObject& goal = GameScreens::element(*bar, "Goal");
        EXPECT_EQ(goal.activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(GameScreens::text(*bar, "Goal"),
                      game().Mode().Name + " - best score 321\nNext goal: 10");
        }
    }
}

TEST(GameplayGUINewTileTextTest, SaysTheTileWithItsArticle) {
    struct Case {
        int value;
        const char* text;
    } cases[] = {{11, "You made an 11!"}, {12, "You made a 12!"},  {18, "You made an 18!"},
                 {20, "You made a 20!"},  {80, "You made an 80!"}, {111, "You made a 111!"}};
    for (const Case& c : cases)
        EXPECT_EQ(GameplayGUI::NewTileText(c.value), c.text);
}

} // namespace
