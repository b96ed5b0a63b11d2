#include "game/screens/WinGUI.hpp"

#include "game/chain/InputManager.hpp"
#include "game/chain/LevelController.hpp"
#include "game/flow/GameManager.hpp"
#include "game/util/Message.hpp"

#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/EventSystem.hpp"

#include "tests/game/GameFixture.hpp"
#include "tests/game/screens/GameScreens.hpp"

namespace {

// A 10 on a board whose only move is the pair of 1s (which any refill keeps).
const std::vector<std::vector<int>> WinningBoard = {
    {1, 1, 6, 7, 6}, {8, 9, 8, 9, 8}, {6, 7, 10, 7, 6},
    {8, 9, 8, 9, 8}, {6, 7, 6, 7, 6}, {8, 9, 8, 9, 8},
};

class WinGUITest : public GameFixture {
protected:
    // Ends a move on the board, whose win test finds the 10.
    GUIScreen* win() {
        settle();
        setBoard(WinningBoard);
        game().SetPoints(42);
        endChecks();
        advance(2.0);
        return GameScreens(scene()).open(GUIScreenType::GameoverWin);
    }
};

TEST_F(WinGUITest, ShowsTheScoresAndTheCheeringFigureOnTheCard) {
    GUIScreen* screen = win();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GameScreens::text(*screen, "Score"), "Your score: 42");
    EXPECT_EQ(GameScreens::text(*screen, "Best"),
              "Best score: " + std::to_string(game().Progress.BestPoints));
    EXPECT_FALSE(input().InputEnabled());

    engine::SceneObject& figure = GameScreens::element(*screen, "Figure");
    EXPECT_EQ(figure.getComponentInChildren<engine::Animator>()->getInteger("State"), 2);
    const glm::vec3 feet = figure.transform().position();
    EXPECT_FLOAT_EQ(feet.z, -10.0f);
    const glm::vec3 onScreen = engine::Camera::main(scene())->worldToScreenPoint(feet);
    const glm::vec2 mark = GameScreens::centre(*screen, "FigureMark");
    EXPECT_NEAR(onScreen.x, mark.x, 0.5f);
    EXPECT_NEAR(onScreen.y, mark.y, 0.5f);

    // Texts are written once, when the screen starts.
    game().SetPoints(50);
    frames(2);
    EXPECT_EQ(GameScreens::text(*screen, "Score"), "Your score: 42");
}

TEST_F(WinGUITest, ContinueGivesTheSameBoardBackOnceAndNoSecondWinFollows) {
    GUIScreen* screen = win();
    ASSERT_NE(screen, nullptr);
    const auto board = boardValues();
    const auto id = screen->object().id();
    const glm::vec2 button = GameScreens::centre(*screen, "ContinueButton");
    clearEvents();

    tap(button);
    EXPECT_EQ(eventNames(), std::vector<std::string>{Message::LockInput});
    EXPECT_EQ(events().front().args, nlohmann::json::array({false}));
    EXPECT_TRUE(input().InputEnabled());
    EXPECT_EQ(GameScreens(scene()).open(GUIScreenType::GameoverWin), nullptr);
    advance(0.22); // past the UI lock after a tap, still fading out
    EXPECT_TRUE(scene().isAlive(id));
    // A second tap would reach the board below (its input is open again), but no button.
    EXPECT_EQ(scene().findComponent<engine::EventSystem>()->buttonAt(button), nullptr);
    advance(0.2);
    EXPECT_FALSE(scene().isAlive(id));

    EXPECT_EQ(boardValues(), board);
    EXPECT_EQ(game().Progress.Points, 42);
    EXPECT_NE(GameScreens(scene()).open(GUIScreenType::Gameplay), nullptr);
    endChecks(); // another move ends: the record has won already
    advance(2.0);
    EXPECT_EQ(count(Message::Win), 0);
    EXPECT_EQ(GameScreens(scene()).open(GUIScreenType::GameoverWin), nullptr);
}

TEST_F(WinGUITest, AMoveThatAlsoLosesShowsTheLoseScreenOnceTheWinScreenIsClosed) {
    settle();
    Rows rows = quietBoard(6); // no move after the lone 1's, and a 10 on it
    put(rows, {3, 3}, 10);
    put(rows, {4, 0}, 1);
    setBoard(rows);
    game().SetPoints(42);
    clearEvents();
    drag({{4, 0}});
    advance(3.0);
    const GameScreens screens(scene());
    GUIScreen* win = screens.open(GUIScreenType::GameoverWin);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(screens.open(GUIScreenType::GameoverLose), nullptr);
    EXPECT_EQ(count(Message::Fail), 0);

    tap(GameScreens::centre(*win, "ContinueButton"));
    // The move goes on from the close: no press is taken on the way to the lose screen.
    press({0, 0});
    EXPECT_TRUE(level().SelectedNumberTiles.empty());
    release();
    EXPECT_EQ(screens.open(GUIScreenType::GameoverWin), nullptr);
    GUIScreen* lose = screens.open(GUIScreenType::GameoverLose);
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(count(Message::Fail), 1);
    advance(1.0);
    EXPECT_FALSE(input().InputEnabled());
    EXPECT_EQ(GameScreens::text(*lose, "Score"), "Your score: 42");

    tap(GameScreens::centre(*lose, "RestartButton"));
    settle();
    EXPECT_EQ(screens.open(GUIScreenType::GameoverWin), nullptr);
    EXPECT_EQ(screens.open(GUIScreenType::GameoverLose), nullptr);
    EXPECT_TRUE(input().InputEnabled());
    EXPECT_EQ(count(Message::Fail), 1);
}

} // namespace
