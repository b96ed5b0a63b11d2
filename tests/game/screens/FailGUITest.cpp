#include "game/screens/FailGUI.hpp"

#include "game/chain/InputManager.hpp"
#include "game/flow/GameManager.hpp"
#include "game/util/Message.hpp"

#include "tests/game/GameFixture.hpp"
#include "tests/game/screens/GameScreens.hpp"

namespace {

// No two neighbours are equal: no move is left.
const std::vector<std::vector<int>> LostBoard = {
    {6, 7, 6, 7, 6}, {8, 9, 8, 9, 8}, {6, 7, 6, 7, 6},
    {8, 9, 8, 9, 8}, {6, 7, 6, 7, 6}, {8, 9, 8, 9, 8},
};

class FailGUITest : public GameFixture {
protected:
    // The old best is set before the points, so that 17 beats 10 and the screen has a new best to
    // show. Returns null if no lose screen has opened after two seconds.
    GUIScreen* lose() {
        settle();
        game().Progress.BestPoints = 10;
        setBoard(LostBoard);
        game().SetPoints(17);
        endChecks();
        advance(2.0);
        return GameScreens(scene()).open(GUIScreenType::GameoverLose);
    }
};

TEST_F(FailGUITest, ShowsTheLostGamesPointsWhichTheRecordKeepsUntilTheRestart) {
    GUIScreen* screen = lose();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(game().Progress.Points, 17);
    EXPECT_EQ(GameScreens::text(*screen, "Score"), "Your score: 17");
    EXPECT_EQ(GameScreens::text(*screen, "Best"), "Best score: 17"); // the lost game counts
    EXPECT_FALSE(input().InputEnabled());
}

// A quit on the lose screen: the next start restores the lost board, loses it again and shows
// the score it ended with; the restart then sets the score back to 0.
TEST_F(FailGUITest, AGameQuitOnTheLoseScreenShowsTheLostScoreOnTheNextStart) {
    ASSERT_NE(lose(), nullptr);
    restartGame();
    advance(2.0);
    GUIScreen* screen = GameScreens(scene()).open(GUIScreenType::GameoverLose);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GameScreens::text(*screen, "Score"), "Your score: 17");
    EXPECT_EQ(boardValues(), LostBoard);

    tap(GameScreens::centre(*screen, "RestartButton"));
    settle();
    EXPECT_EQ(game().Progress.Points, 0);
    EXPECT_EQ(game().Progress.Level, 0);
    EXPECT_NE(boardValues(), LostBoard);
}

TEST_F(FailGUITest, RestartDealsOneNewBoardUnderTheSameGameplayScreen) {
    GUIScreen* screen = lose();
    ASSERT_NE(screen, nullptr);
    GUIScreen* bar = GameScreens(scene()).open(GUIScreenType::Gameplay);
    // The position is kept because the second tap goes to the same spot when the screen is no
    // longer listed as open.
    const glm::vec2 button = GameScreens::centre(*screen, "RestartButton");
    clearEvents();

    tap(button);
    advance(0.22);
    tap(button); // during the fade-out: nothing
    EXPECT_EQ(GameScreens(scene()).open(GUIScreenType::GameoverLose), nullptr);
    settle();
    // Two taps, one new level: a second one would deal the board again.
    EXPECT_EQ(count(Message::BuildNewLevel), 1);
    EXPECT_NE(boardValues(), LostBoard);
    EXPECT_EQ(GameScreens(scene()).open(GUIScreenType::Gameplay), bar);
    EXPECT_EQ(GameScreens::text(*bar, "Score"), "Score: 0");
    EXPECT_TRUE(input().InputEnabled());
}

} // namespace
