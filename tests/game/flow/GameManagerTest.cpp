#include "game/flow/GameManager.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/chain/InputManager.hpp"
#include "game/flow/PlayerProgressHelper.hpp"
#include "game/screens/FailGUI.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreen.hpp"
#include "game/util/Message.hpp"

#include "engine/core/Scene.hpp"

#include "tests/game/GameFixture.hpp"
#include "tests/game/TutorialFixture.hpp"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace {

nlohmann::json states(GameState next, GameState previous) {
    return nlohmann::json::array({gameStateName(next), gameStateName(previous)});
}

} // namespace

class GameManagerTest : public GameFixture {};

TEST_F(GameManagerTest, StartsThroughMenuAndPreGameplayIntoGameplayOnAFreshRecord) {
    frames(1);
    std::vector<nlohmann::json> changes;
    for (const BusEvent& e : events())
        if (e.name == Message::PostGameStateChange)
            changes.push_back(e.args);
    EXPECT_EQ(changes,
              (std::vector<nlohmann::json>{states(GameState::Menu, GameState::Menu),
                                           states(GameState::PreGameplay, GameState::Menu),
                                           states(GameState::Gameplay, GameState::PreGameplay)}));
    // A normal level from a fresh record: a random board, not a restored one.
    const int build = find(Message::BuildNewLevel);
    ASSERT_GE(build, 0);
    EXPECT_EQ(events()[static_cast<std::size_t>(build)].args, nlohmann::json::array({false}));
}

TEST_F(GameManagerTest, RunsWithoutVSyncAtTheDisplaysRefreshRate) {
    struct Case {
        int refresh;
        int target;
    } cases[] = {{60, 60}, {144, 144}, {0, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refresh);
        refreshRate = c.refresh;
        startGame();
        EXPECT_FALSE(platform().vsync());
        EXPECT_EQ(platform().targetFrameRate(), c.target);
    }
}

TEST_F(GameManagerTest, AssigningTheCurrentStateAgainStillReportsIt) {
    frames(1);
    ASSERT_EQ(game().GetGameState(), GameState::Gameplay);
    clearEvents();
    game().SetGameState(game().GetGameState());
    EXPECT_EQ(count(Message::PreGameStateChange), 1);
    EXPECT_EQ(count(Message::PostGameStateChange), 1);
    EXPECT_EQ(game().PreviousGameState(), GameState::Gameplay);
}

// The save file is written at the very first start, while the scene loads and before any
// level is asked for.
class FirstStartTest : public GameFixture {
protected:
    void beforeFirstFrame() override {
        fileBeforeFirstLevel = std::filesystem::exists(saveFile());
        levelAskedBefore = find(Message::BuildNewLevel) >= 0;
    }
    bool fileBeforeFirstLevel = false;
    bool levelAskedBefore = true;
};

TEST_F(FirstStartTest, WritesTheSaveFileBeforeTheFirstLevel) {
    EXPECT_TRUE(fileBeforeFirstLevel);
    EXPECT_FALSE(levelAskedBefore);
    const PlayerProgress stored = PlayerProgressHelper::ReadPlayerProgress();
    EXPECT_FALSE(stored.SaveExists);
    EXPECT_TRUE(stored.Grid.empty());
}

TEST_F(GameManagerTest, RestartedGameRestoresTheBoardCellForCell) {
    settle();
    endChecks(); // the end of a move stores the board
    settle();
    game().SetPoints(17);
    const Rows before = boardValues();
    restartGame(); // quitting stores it once more, with the points
    settle();
    EXPECT_EQ(boardValues(), before);
    EXPECT_EQ(game().Points(), 17);
    const int build = find(Message::BuildNewLevel);
    ASSERT_GE(build, 0);
    EXPECT_EQ(events()[static_cast<std::size_t>(build)].args, nlohmann::json::array({true}));
}

// A game that quits before its first frame (a script that only reads the state) has built no
// board yet: the stored one must survive.
class QuitBeforeTheFirstFrameTest : public GameFixture {
protected:
    void beforeFirstFrame() override {
        if (quitEarly)
            scene().quit();
    }
    bool quitEarly = false;
};

TEST_F(QuitBeforeTheFirstFrameTest, KeepsTheStoredBoard) {
    settle();
    Rows rows = quietBoard(5);
    put(rows, {0, 0}, 1);
    setBoard(rows); // unlike the board the seed deals
    endChecks();    // the end of a move stores it
    settle();
    const Rows before = boardValues();
    quitEarly = true;
    restartGame();
    quitEarly = false;
    restartGame();
    settle();
    EXPECT_EQ(boardValues(), before);
}

TEST_F(GameManagerTest, AQuitDuringAMergeBringsBackAFullBoardThatPlaysOn) {
    settle();
    Rows rows = quietBoard(6);
    for (const glm::ivec2 cell : {glm::ivec2(0, 0), glm::ivec2(0, 1), glm::ivec2(0, 2)})
        put(rows, cell, 3);
    put(rows, {4, 5}, 1); // a move is left whatever the refill brings
    setBoard(rows);
    drag({{0, 2}, {0, 1}, {0, 0}}); // the first merge step empties (0, 2) at once
    restartGame();                  // quitting stores that cell as 0
    const PlayerProgress stored = PlayerProgressHelper::ReadPlayerProgress();
    ASSERT_TRUE(stored.SaveExists);
    ASSERT_EQ(stored.Grid[0].RowInt[2], 0);
    const int build = find(Message::BuildNewLevel);
    settle();

    // The tiles above the gap fell and a new tile filled the top; no tile shows 0.
    const Rows after = boardValues();
    std::vector<int> column;
    for (int y = 5; y >= 0; --y)
        column.push_back(after[static_cast<std::size_t>(y)][0]);
    std::vector<int> kept;
    for (int v : stored.Grid[0].RowInt)
        if (v != 0)
            kept.push_back(v);
    EXPECT_EQ(std::vector<int>(column.begin(), column.begin() + 5), kept);
    for (const auto& row : after)
        for (int v : row)
            EXPECT_GE(v, 1);
    // Then the end checks and a save of the full board, and the game plays on.
    const int save = find(Message::SaveProgress, find(Message::SetNormalColors, build) + 1);
    EXPECT_GT(save, build);
    EXPECT_EQ(count(Message::Fail), 0);
    EXPECT_TRUE(input().InputEnabled());
    const PlayerProgress saved = PlayerProgressHelper::ReadPlayerProgress();
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 6; ++y)
            EXPECT_EQ(saved.Grid[static_cast<std::size_t>(x)].RowInt[static_cast<std::size_t>(y)],
                      tile({x, y})->Value());
    drag({{4, 5}}); // the 1 rises
    settle();
    EXPECT_EQ(tile({4, 5})->Value(), 2);
}

TEST_F(GameManagerTest, ALostBoardBroughtBackOpensTheLoseScreenAsALossDoes) {
    settle();
    setBoard(quietBoard(6));
    game().SetPoints(8);
    endChecks();
    settle();
    ASSERT_EQ(game().GetGameState(), GameState::GameOverLose);
    restartGame(); // quit on the lose screen: the lost board is stored
    const double start = scene().time().time;
    settle();

    EXPECT_EQ(game().GetGameState(), GameState::GameOverLose);
    EXPECT_EQ(boardValues(), quietBoard(6));
    EXPECT_FALSE(input().InputEnabled());
    const auto& open = scene().findComponent<GUIManager>()->AllOpenedUIScreens;
    EXPECT_TRUE(std::any_of(open.begin(), open.end(), [](const GUIScreen* screen) {
        return screen->GUIScreenType == GUIScreenType::GameoverLose;
    }));
    // As after a move: the columns drop in, the last tiles land, "Fail", then "SaveProgress".
    ASSERT_EQ(count(Message::Fail), 1);
    const int fail = find(Message::Fail);
    EXPECT_NEAR(events()[static_cast<std::size_t>(fail)].time - start, 5 * 0.15 + 2 * 0.45, 1e-6);
    EXPECT_GT(find(Message::SaveProgress, fail), fail);
    drag({{0, 0}}); // input stays locked: no move is played on the lost board
    settle();
    EXPECT_EQ(count(Message::Fail), 1);
}

TEST_F(GameManagerTest, AStoredBoardOfAnotherSizeGivesANewRandomBoard) {
    PlayerProgress stored;
    stored.SaveExists = true;
    stored.Grid = {GridSave(3), GridSave(3), GridSave(3)};
    ASSERT_TRUE(PlayerProgressHelper::SavePlayerProgress(stored));
    log.clear();
    startGame();
    settle();
    EXPECT_EQ(grid().Numbers().width(), 5);
    EXPECT_EQ(grid().Numbers().height(), 6);
    for (const auto& row : boardValues())
        for (int v : row)
            EXPECT_GE(v, 1);
    const auto& lines = log.debugLines();
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& l) { return l.find("does not fit") != std::string::npos; }),
              1);
}

TEST_F(GameManagerTest, AScoreAtThe32BitLimitStaysThereOnTheNextMerges) {
    constexpr int kMax = std::numeric_limits<int>::max();
    PlayerProgress stored;
    stored.Points = kMax - 1;
    stored.BestPoints = kMax - 1;
    ASSERT_TRUE(PlayerProgressHelper::SavePlayerProgress(stored));
    startGame();
    settle();
    Rows rows = quietBoard(6);
    for (const glm::ivec2 cell : {glm::ivec2(0, 0), glm::ivec2(0, 1), glm::ivec2(0, 2)})
        put(rows, cell, 3);
    put(rows, {4, 5}, 1);
    setBoard(rows);
    drag({{0, 0}, {0, 1}, {0, 2}}); // steps of 0 and 1 points, then 2 more would pass the limit
    settle();
    EXPECT_EQ(game().Points(), kMax);
    EXPECT_EQ(game().Progress.BestPoints, kMax);
    put(rows, {0, 0}, 3);
    setBoard(rows);
    drag({{0, 0}, {0, 1}, {0, 2}});
    settle();
    EXPECT_EQ(game().Points(), kMax);
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress().BestPoints, kMax);
}

TEST_F(GameManagerTest, WinIsCountedAndSavedAndPlayGoesOnOnTheSameBoard) {
    settle();
    Number* ten = tile({2, 2});
    ten->SetNumber(10);
    clearEvents();
    endChecks();
    settle();
    EXPECT_EQ(count(Message::Win), 1);
    EXPECT_TRUE(game().Progress.Winned);
    EXPECT_EQ(game().Progress.Level, 1);
    EXPECT_EQ(game().GetGameState(), GameState::Gameplay);
    EXPECT_EQ(tile({2, 2}), ten);
    const PlayerProgress stored = PlayerProgressHelper::ReadPlayerProgress();
    EXPECT_TRUE(stored.Winned);
    EXPECT_EQ(stored.Level, 1);
    const auto& lines = log.debugLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Win"), lines.end());
}

TEST_F(GameManagerTest, LossShowsTheScoreAndStoresTheLostGameWithItsScoreUntilTheRestart) {
    settle();
    Rows rows = quietBoard(6);
    setBoard(rows);
    game().SetPoints(25);
    game().Progress.Level = 2;
    endChecks();
    settle();
    EXPECT_EQ(game().GetGameState(), GameState::GameOverLose);
    EXPECT_EQ(game().Points(), 25);
    EXPECT_EQ(game().Progress.Level, 2);
    EXPECT_EQ(game().Progress.BestPoints, 25);
    GUIScreen* lose =
        scene().findComponent<GUIManager>()->GetGUIScreen(GUIScreenType::GameoverLose, true, true);
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->getComponent<FailGUI>()->PointsToShow, 25);
    // "SaveProgress" after "Fail" stored the lost board with its score; the restart clears it.
    const PlayerProgress stored = PlayerProgressHelper::ReadPlayerProgress();
    EXPECT_TRUE(stored.SaveExists);
    EXPECT_EQ(stored.Points, 25);
    EXPECT_EQ(stored.BestPoints, 25);
    const auto& lines = log.debugLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Fail"), lines.end());
}

TEST_F(GameManagerTest, PauseStampsTheQuitTimeAndSaves) {
    settle();
    const std::string before = dataFolder.read("krelpp");
    game().SetPoints(3);
    scene().pause(true);
    const PlayerProgress stored = PlayerProgressHelper::ReadPlayerProgress();
    EXPECT_EQ(stored.Points, 3);
    EXPECT_GT(stored.appQuitTime, 1.0e9); // minutes since year 1: about 1.06e9 in 2026
    EXPECT_NE(dataFolder.read("krelpp"), before);
}

class TutorialGameManagerTest : public TutorialFixture {
protected:
    TutorialGameManagerTest()
        : TutorialFixture({R"("GenerateBoard": true, "MinSelectionLength": 2, "MergeNumbers": true,
                              "Board": [[2, 2], [3, 4]])"}) {}
};

TEST_F(TutorialGameManagerTest, PauseDuringTheTutorialWritesNothing) {
    settle();
    ASSERT_TRUE(game().TutorialLevel().isTutorial);
    const std::string before = dataFolder.read("krelpp");
    scene().pause(true);
    scene().quit();
    EXPECT_EQ(dataFolder.read("krelpp"), before);
    EXPECT_GT(game().Progress.appQuitTime, 0.0);
}

TEST_F(TutorialGameManagerTest, ALongEnoughChainEndsTheLevelAndNormalPlayFollows) {
    settle();
    drag({{0, 1}, {1, 1}});
    settle();
    EXPECT_EQ(game().Progress.tutorialLevel, 1);
    EXPECT_FALSE(game().TutorialLevel().isTutorial);
    EXPECT_EQ(grid().Numbers().width(), 5);
    EXPECT_EQ(grid().Numbers().height(), 6);
    // The tutorial's end is written as normal play begins (a browser tab may be closed before
    // the first move); no board is stored until the first move.
    const PlayerProgress stored = PlayerProgressHelper::ReadPlayerProgress();
    EXPECT_EQ(stored.tutorialLevel, 1);
    EXPECT_FALSE(stored.SaveExists);
    endChecks();
    settle();
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress().tutorialLevel, 1);
}
