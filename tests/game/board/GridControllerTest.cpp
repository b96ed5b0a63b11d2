/*
 * Checks the board's rules on a running headless game: dealing, falling, refilling, the win and
 * loss checks at the end of a move, restarting, and the search for a move left. A typical test
 * lets the game settle, writes its own values over the dealt board, starts one board routine or a
 * pointer drag, and then reads tiles, recorded bus events and open screens. Game time advances in
 * fixed steps, so the waits inside the routines can be checked closely through the times of the
 * events. The later fixtures change the board size, the dealt values or the tutorial levels before
 * the game starts.
 */
#include "game/board/GridController.hpp"

#include "game/board/Number.hpp"
#include "game/chain/InputManager.hpp"
#include "game/config/GameplayConfiguration.hpp"
#include "game/flow/GameManager.hpp"
#include "game/flow/PlayerProgressHelper.hpp"
#include "game/util/Message.hpp"

#include "engine/core/Scene.hpp"

#include "tests/game/GameFixture.hpp"
#include "tests/game/TutorialFixture.hpp"
#include "tests/game/screens/GameScreens.hpp"
#include "tests/support/CraftedBoards.hpp"

#include <algorithm>
#include <filesystem>
#include <set>

class GridControllerTest : public GameFixture {
protected:
    // The opening fall is over and the event record is empty when a test begins, so the events it
    // finds come from its own actions.
    void SetUp() override {
        GameFixture::SetUp();
        settle();
        clearEvents();
    }

    // The cell is cleared before the object is destroyed, so the grid keeps no pointer to a tile
    // that is gone. The gap stays open until the test calls the fall or the refill itself.
    void removeTile(glm::ivec2 cell) {
        Number* t = tile(cell);
        grid().Numbers()(cell.x, cell.y) = nullptr;
        scene().destroy(t->object());
    }
};

TEST_F(GridControllerTest, BoardIsCentredOnTheOriginAndTilesRestOnTheirCells) {
    // Cells are one unit apart and the board's middle is the origin: five columns run from -(5 -
    // 1) / 2 = -2 to 2, six rows from -(6 - 1) / 2 = -2.5 to 2.5.
    EXPECT_EQ(grid().Positions()(0, 0), glm::vec3(-2.0f, -2.5f, -0.25f));
    EXPECT_EQ(grid().Positions()(4, 5), glm::vec3(2.0f, 2.5f, -0.25f));
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 6; ++y) {
            SCOPED_TRACE(testing::Message() << "cell " << x << ", " << y);
            ASSERT_NE(tile({x, y}), nullptr);
            EXPECT_EQ(tile({x, y})->Position, glm::ivec2(x, y));
            const glm::vec3 d = tile({x, y})->transform().position() - grid().Positions()(x, y);
            EXPECT_LT(glm::length(d), 1e-4f);
        }
}

TEST_F(GridControllerTest, RandomBoardDrawsFromTheRangeWithoutItsUpperBound) {
    std::set<int> seen;
    for (const auto& row : boardValues())
        seen.insert(row.begin(), row.end());
    // Only the limits are checked, since 30 draws need not include both a 1 and a 5.
    EXPECT_GE(*seen.begin(), 1);
    EXPECT_LE(*seen.rbegin(), 5);
}

TEST_F(GridControllerTest, BestNumberFollowsTheHighestValue) {
    Rows rows = quietBoard(6);
    for (auto& row : rows)
        for (int& v : row)
            v -= 5; // 1 ... 4
    put(rows, {0, 0}, 7);
    put(rows, {2, 0}, 7);
    put(rows, {4, 5}, 7);
    setBoard(rows);
    grid().BestNumberSearch();
    EXPECT_EQ(grid().BestNumber().bestNumber, 7);
    EXPECT_EQ(grid().BestNumber().Count, 3);

    // One 7 becomes the only 8, so the count must start again at 1 instead of going on from 3. The
    // test runs no new search: the increase has to update the record.
    tile({2, 0})->IncreaseNumber();
    EXPECT_EQ(grid().BestNumber().bestNumber, 8);
    EXPECT_EQ(grid().BestNumber().Count, 1);
}

TEST_F(GridControllerTest, BestNumberCountsTheTilesARefillBrings) {
    // Every new tile is a 5.
    GameplayConfiguration::Instance()->Mode(game().Mode().Name).RandRange = {5, 6};
    Rows rows = quietBoard(2); // 2 ... 5
    put(rows, {0, 0}, 2);
    put(rows, {1, 0}, 2);
    setBoard(rows);
    // Counted from the tiles' values, independently of the record that the grid keeps.
    const auto fives = [&] {
        int n = 0;
        for (const auto& row : boardValues())
            n += static_cast<int>(std::count(row.begin(), row.end(), 5));
        return n;
    };
    const int before = fives();
    drag({{0, 0}, {1, 0}}); // (0, 0) merges away and column 0 gets one new tile
    settle();
    // Merging the two 2s makes no 5, so the one extra 5 can only be the refill's tile.
    ASSERT_EQ(fives(), before + 1);
    EXPECT_EQ(grid().BestNumber().bestNumber, 5);
    EXPECT_EQ(grid().BestNumber().Count, before + 1);
    // The badge heard of it: "UpdatePoints" came after the refill's tile was made.
    const GUIScreen* bar = GameScreens(scene()).open(GUIScreenType::Gameplay);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GameScreens::text(*bar, "Count"), "x " + std::to_string(before + 1));
}

TEST_F(GridControllerTest, FallClosesEveryColumnUpAndRefillDropsNewTilesAboveThem) {
    // Column 0 from the bottom: A, none, B, none, C, none.
    Number* a = tile({0, 0});
    Number* b = tile({0, 2});
    Number* c = tile({0, 4});
    removeTile({0, 1});
    removeTile({0, 3});
    removeTile({0, 5});

    // The cells and each tile's Position change within the call, before any frame; only the drawn
    // tiles take time to arrive. Tiles keep their order: A stays at 0, B goes from 2 to 1 and C
    // from 4 to 2.
    grid().MoveNumbersDown();
    EXPECT_EQ(tile({0, 0}), a);
    EXPECT_EQ(tile({0, 1}), b);
    EXPECT_EQ(tile({0, 2}), c);
    EXPECT_EQ(b->Position, glm::ivec2(0, 1));
    EXPECT_EQ(c->Position, glm::ivec2(0, 2));
    for (int y = 3; y < 6; ++y)
        EXPECT_EQ(tile({0, y}), nullptr);

    frames(1); // the fall routine ends one frame later; the tiles are still on their way
    grid().FillEmptyFields();
    for (int y = 3; y < 6; ++y) {
        SCOPED_TRACE(y);
        ASSERT_NE(tile({0, y}), nullptr);
        EXPECT_EQ(tile({0, y})->Position, glm::ivec2(0, y));
        // A new tile owns its cell at once but starts more than 19 units above it, so Position and
        // transform disagree until the fall ends.
        EXPECT_GT(tile({0, y})->transform().position().y, grid().Positions()(0, y).y + 19.0f);
    }
    settle();
    EXPECT_LT(glm::distance(c->transform().position(), grid().Positions()(0, 2)), 1e-4f);
}

TEST_F(GridControllerTest, RefillWaitsOneStepPerRefilledColumnBeforeTheEndChecks) {
    struct Case {
        const char* name;
        std::vector<glm::ivec2> emptied;
        int refilledColumns;
    } cases[] = {
        {"nothing emptied", {}, 0},
        {"one column, two cells", {{1, 0}, {1, 4}}, 1},
        {"three columns", {{0, 5}, {2, 2}, {4, 0}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (glm::ivec2 cell : c.emptied)
            removeTile(cell);
        clearEvents();
        // The wait is 0.15 s for each column that gets a tile, however many it gets: two cells in
        // column 1 cost 0.15 s, three columns 0.45 s, and with nothing emptied the save comes
        // without a wait.
        const double start = scene().time().time;
        grid().FillEmptyFields();
        settle();
        const int save = find(Message::SaveProgress);
        ASSERT_GE(save, 0);
        EXPECT_NEAR(events()[static_cast<std::size_t>(save)].time - start, 0.15 * c.refilledColumns,
                    1e-6);
    }
}

TEST_F(GridControllerTest, EndOfMoveChecks) {
    // A chain of value N needs N touching tiles, so a pair of 2s or a lone 1 leaves a move, while
    // 5s need five. A value of exactly 10 wins, once in a game; 11 does not.
    struct Case {
        const char* name;
        std::vector<std::pair<glm::ivec2, int>> tiles; // on the no-move board
        bool winnedBefore;
        std::vector<std::string> expected; // "Win", "Fail", "LockInput", "SaveProgress" in order
    } cases[] = {
        {"a move is left", {{{0, 0}, 2}, {{1, 0}, 2}}, false, {"LockInput", "SaveProgress"}},
        {"no move left", {}, false, {"Fail", "SaveProgress"}},
        {"a lone 1 is a move", {{{2, 2}, 1}}, false, {"LockInput", "SaveProgress"}},
        {"five 5s that chain only one way",
         {{{0, 0}, 5}, {{0, 1}, 5}, {{0, 2}, 5}, {{1, 1}, 5}, {{2, 0}, 5}},
         false,
         {"LockInput", "SaveProgress"}},
        {"a first 10 with a move left",
         {{{3, 3}, 10}, {{0, 0}, 2}, {{1, 1}, 2}},
         false,
         {"Win", "LockInput", "SaveProgress"}},
        {"two 10s win once",
         {{{3, 3}, 10}, {{0, 5}, 10}, {{0, 0}, 2}, {{1, 0}, 2}},
         false,
         {"Win", "LockInput", "SaveProgress"}},
        {"11 does not win",
         {{{3, 3}, 11}, {{0, 0}, 2}, {{1, 0}, 2}},
         false,
         {"LockInput", "SaveProgress"}},
        {"a won game wins no more",
         {{{3, 3}, 10}, {{0, 0}, 2}, {{1, 0}, 2}},
         true,
         {"LockInput", "SaveProgress"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(saveFile()); // not the board lost by the case before
        startGame();
        settle();
        // The background values are 6 to 9, which neither reach the winning 10 nor equal a value
        // the cases place, so the placed tiles alone decide the result.
        Rows rows = quietBoard(6);
        for (const auto& [cell, value] : c.tiles)
            put(rows, cell, value);
        setBoard(rows);
        // Set after the game has started and the board is written, so that the flag the checks
        // read is the case's own.
        game().Progress.Winned = c.winnedBefore;
        clearEvents();
        endChecks();
        settle();
        // The refill's own "LockInput" false comes right before "SaveProgress" when a move is left.
        std::vector<std::string> tail;
        const auto names = eventNames();
        for (std::size_t i = 0; i < names.size(); ++i) {
            // A loss broadcasts "LockInput" too, but a state change follows that one, not the
            // save. Looking at the next event keeps it out of the list, so a lost board gives just
            // "Fail" and "SaveProgress".
            const bool unlockBeforeSave =
                names[i] == "LockInput" && i + 1 < names.size() && names[i + 1] == "SaveProgress";
            if (names[i] == "Win" || names[i] == "Fail" || names[i] == "SaveProgress" ||
                unlockBeforeSave)
                tail.push_back(names[i]);
        }
        EXPECT_EQ(tail, c.expected);
    }
}

// A dealt board is lost as a move that leaves no chain would lose it, and as a restored one is.
TEST_F(GridControllerTest, ADealtBoardWithoutAMoveIsLost) {
    // Each range holds a single value, so every deal gives the same board and the seed does not
    // matter. One 2 is a tile short of a chain, four 5s are a tile short of five, and four 2s
    // contain a pair.
    struct Case {
        const char* name;
        glm::ivec2 size;
        glm::ivec2 values; // new tiles drawn from [x, y)
        bool lost;
    } cases[] = {
        {"a lone 2", {1, 1}, {2, 3}, true},
        {"four 5s", {2, 2}, {5, 6}, true},
        {"four 2s", {2, 2}, {2, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(saveFile()); // not the board lost by the case before
        boardSize = c.size;
        newValues = c.values;
        startGame();
        settle();
        ASSERT_EQ(grid().Numbers().width(), c.size.x);
        EXPECT_EQ(count(Message::Fail), c.lost ? 1 : 0);
        EXPECT_EQ(game().GetGameState(), c.lost ? GameState::GameOverLose : GameState::Gameplay);
        EXPECT_EQ(GameScreens(scene()).open(GUIScreenType::GameoverLose) != nullptr, c.lost);
        EXPECT_EQ(input().InputEnabled(), !c.lost);
        if (c.lost) {
            // The outer search starts at the "Fail", so a save made before the loss does not
            // count. If none follows, it returns -1 and the comparison fails.
            EXPECT_GT(find(Message::SaveProgress, find(Message::Fail)), find(Message::Fail));
        }
    }
}

TEST_F(GridControllerTest, FailComesAfterTheLastTilesLandedAndTheLostBoardIsStored) {
    Rows rows = quietBoard(6);
    setBoard(rows);
    game().SetPoints(9);
    clearEvents();
    const double start = scene().time().time;
    grid().FillEmptyFields();
    // One second is just past the 0.9 s at which "Fail" is due. No cell was emptied, so no column
    // steps are part of that time.
    advance(1.0); // the lose screen keeps input locked, so the game does not settle
    const int fail = find(Message::Fail);
    ASSERT_GE(fail, 0);
    EXPECT_NEAR(events()[static_cast<std::size_t>(fail)].time - start,
                2.0 * 0.45 /* 2 x NewNumbersFallDownTime */, 1e-6);
    // Only the lose handling's own broadcasts come between "Fail" and "SaveProgress".
    const auto names = eventNames();
    // The range starts one past "Fail" and ends before the first save after it. Searching for the
    // save from the "Fail" on keeps the end from falling before the start.
    const std::vector<std::string> between(names.begin() + fail + 1,
                                           names.begin() + find(Message::SaveProgress, fail));
    EXPECT_EQ(between,
              (std::vector<std::string>{"LockInput", "PreGameStateChange", "PostGameStateChange"}));

    const PlayerProgress stored = PlayerProgressHelper::ReadPlayerProgress();
    EXPECT_TRUE(stored.SaveExists);
    EXPECT_EQ(stored.Points, 9); // kept until the player restarts
    // The stored board is a list of columns, not rows: five entries of six values each. Column 1
    // of the quiet board alternates 9 and 7 going up.
    ASSERT_EQ(stored.Grid.size(), 5u);
    EXPECT_EQ(stored.Grid[1].RowInt, (std::vector<int>{9, 7, 9, 7, 9, 7})); // from the bottom
}

TEST_F(GridControllerTest, MoveSearch) {
    // Neighbours count on all eight sides, so a diagonal pair of 2s is a move, while 2s with a
    // cell between them are not. Too few tiles is no move either: two 3s or four 5s.
    struct Case {
        const char* name;
        std::vector<std::pair<glm::ivec2, int>> tiles; // on the no-move board
        bool moveExists;
    } cases[] = {
        {"two 2s side by side", {{{0, 0}, 2}, {{1, 0}, 2}}, true},
        {"two 3s side by side", {{{0, 0}, 3}, {{1, 0}, 3}}, false},
        {"two 2s on a diagonal", {{{0, 0}, 2}, {{1, 1}, 2}}, true},
        {"two 2s two cells apart", {{{0, 0}, 2}, {{2, 0}, 2}}, false},
        {"a lone 1 (a chain of one tile)", {{{2, 2}, 1}}, true},
        {"two 1s side by side", {{{2, 2}, 1}, {{2, 3}, 1}}, true},
        {"three 3s in an L", {{{4, 5}, 3}, {{4, 4}, 3}, {{3, 4}, 3}}, true},
        // The chain (0, 2), (0, 1), (0, 0), (1, 1), (2, 0): found only by taking back a branch
        // that ends early.
        {"the five 5s", {{{0, 0}, 5}, {{0, 1}, 5}, {{0, 2}, 5}, {{1, 1}, 5}, {{2, 0}, 5}}, true},
        {"four 5s", {{{0, 0}, 5}, {{0, 1}, 5}, {{0, 2}, 5}, {{1, 1}, 5}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows rows = quietBoard(6);
        for (const auto& [cell, value] : c.tiles)
            put(rows, cell, value);
        setBoard(rows);
        // The search answers within the call and no frame runs between the cases, so one started
        // game serves all the boards.
        EXPECT_EQ(grid().CheckMovesExists(), c.moveExists);
    }
}

TEST_F(GridControllerTest, DebugShowListLogsTheCellsInOrder) {
    setBoard(quietBoard(6));
    tile({0, 0})->SetNumber(2);
    tile({1, 1})->SetNumber(2);
    log.clear();
    grid().DebugShowList({tile({0, 0}), tile({1, 1})});
    ASSERT_FALSE(log.debugLines().empty());
    // The value is written once in brackets, then the cells as x, y in the order of the list
    // passed in.
    EXPECT_EQ(log.debugLines().back(), "[2] | ((0, 0)) -> ((1, 1))");
}

TEST_F(GridControllerTest, RestartClearsTheBoardTileByTileAndDealsANewOne) {
    Number* first = tile({0, 0});
    // The id is kept because the tile is destroyed before the end of the test, when its pointer
    // may no longer be used.
    const std::uint64_t firstObject = first->object().id();
    game().SetPoints(12);
    clearEvents();
    const double start = scene().time().time;
    grid().RestartLevel();
    // Clearing starts after 0.5 s and takes a tile every 0.05 s, going up column 0 first. At 0.52
    // s (0, 0) has gone and (0, 1), due at 0.55 s, is still there.
    advance(0.5 + 0.02);
    EXPECT_EQ(tile({0, 0}), nullptr);
    EXPECT_NE(tile({0, 1}), nullptr);
    settle();
    // The build is due 0.5 + 1.5 + 1.0 = 3 s after the restart, once all 30 tiles have been
    // cleared.
    const int build = find(Message::BuildNewLevel);
    ASSERT_GE(build, 0);
    EXPECT_EQ(events()[static_cast<std::size_t>(build)].args, nlohmann::json::array({false}));
    // 0.5 s, 0.05 s per tile of the 30, then 1 s.
    EXPECT_NEAR(events()[static_cast<std::size_t>(build)].time - start, 0.5 + 30 * 0.05 + 1.0,
                1e-6);
    EXPECT_EQ(game().Points(), 0);
    EXPECT_NE(tile({0, 0}), nullptr);
    // The old tiles tumble for 4 s after they left the board, then they are gone.
    advance(4.0);
    EXPECT_FALSE(scene().isAlive(firstObject));
}

// The first level scripts a 2 x 2 board. The second generates none, so its zeros serve only to
// give the size, three columns by two rows.
class TutorialBoardTest : public TutorialFixture {
protected:
    TutorialBoardTest()
        : TutorialFixture({R"("GenerateBoard": true, "MinSelectionLength": 2,
                              "Board": [[1, 2], [3, 4]])",
                           R"("GenerateBoard": false, "Description": "Text only",
                              "ContinueButton": true, "Board": [[0, 0, 0], [0, 0, 0]])"}) {}
};

TEST_F(TutorialBoardTest, ScriptedBoardTurnsTheDesignersRowsUpsideDown) {
    settle();
    ASSERT_EQ(grid().Numbers().width(), 2);
    ASSERT_EQ(grid().Numbers().height(), 2);
    // Row [1, 2] comes first in the JSON and is the top, y = 1; [3, 4] is y = 0. Four different
    // values would also show columns swapped with rows.
    EXPECT_EQ(tile({0, 1})->Value(), 1);
    EXPECT_EQ(tile({1, 1})->Value(), 2);
    EXPECT_EQ(tile({0, 0})->Value(), 3);
    EXPECT_EQ(tile({1, 0})->Value(), 4);
    EXPECT_EQ(grid().Positions()(0, 0), glm::vec3(-0.5f, -0.5f, -0.25f));
}

TEST_F(TutorialBoardTest, ALevelWithoutABoardLeavesTheCellsEmptyAndInputOpen) {
    settle();
    game().Progress.tutorialLevel = 1;
    clearEvents();
    // No frame runs after this call, so the checks below see exactly what StartLevel() itself
    // leaves behind.
    game().StartLevel();
    ASSERT_EQ(grid().Numbers().width(), 3);
    ASSERT_EQ(grid().Numbers().height(), 2);
    EXPECT_EQ(boardValues(), (Rows{{0, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(count(Message::UpdatePoints), 0);
    EXPECT_TRUE(input().InputEnabled());
}

// A new board with no move is dealt again before anyone sees it; one that no deal can give a
// move (a board too small for its values) is lost after the last deal, as a restored one is.
class GridControllerDealTest : public GameFixture {
protected:
    // Starts no game, so none is dealt on the default board; each test must call dealOn() before
    // it touches the game.
    void SetUp() override {}
    void dealOn(glm::ivec2 size, glm::ivec2 values) {
        // The size and the range must be set before startGame(), which builds the configuration of
        // the new game from them.
        boardSize = size;
        newValues = values;
        startGame();
    }
};

TEST_F(GridControllerDealTest, ANewBoardWithNoMoveIsDealtAgain) {
    // A lone 1 is a move, a lone 2 is none: half the deals have no move.
    dealOn({1, 1}, {1, 3});
    // Twelve boards are looked at, the first deal and eleven restarts. If boards without a move
    // were kept, each would be a 2 half the time, and all twelve would pass by luck once in 4096
    // runs.
    for (int game = 0; game < 12; ++game) {
        SCOPED_TRACE(game);
        settle();
        EXPECT_EQ(boardValues(), Rows{{1}});
        EXPECT_EQ(count(Message::Fail), 0);
        EXPECT_TRUE(input().InputEnabled());
        grid().RestartLevel();
        settle();
    }
}

TEST_F(GridControllerDealTest, ABoardThatNoDealCanSaveIsLost) {
    dealOn({2, 1}, {3, 4}); // two 3s: never a chain of three
    settle();
    EXPECT_EQ(boardValues(), (Rows{{3, 3}}));
    // Exactly one: the deals that were thrown away before the last must not report a loss of their
    // own.
    EXPECT_EQ(count(Message::Fail), 1);
    EXPECT_NE(GameScreens(scene()).open(GUIScreenType::GameoverLose), nullptr);
}

class LargeGridControllerTest : public GameFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp(), which starts the game and deals the board at this size: 21
        // x 81 = 1701 tiles.
        boardSize = {21, 81};
        GameFixture::SetUp();
        settle();
    }
};

TEST_F(LargeGridControllerTest, ABoardTheMoveSearchGivesUpOnKeepsTheGameGoingWithOneLine) {
    // A chain of loops a tile short of its value (see MoveSearchTest): no proof either way
    // within the search's budget.
    const Board loops = CraftedBoards::chainOfLoops(boardSize.x, boardSize.y, 860);
    // 81 rows of 21 values, top row first as setBoard() wants them. The crafted board is read by
    // cell, and put() turns y, counted from the bottom, into the right row.
    Rows rows(static_cast<std::size_t>(boardSize.y), std::vector<int>(boardSize.x));
    for (int x = 0; x < boardSize.x; ++x)
        for (int y = 0; y < boardSize.y; ++y)
            put(rows, {x, y}, loops.value({x, y}));
    setBoard(rows);
    // Emptied after the board is written, so that the single line counted below is the search's
    // own.
    log.clear();
    EXPECT_TRUE(grid().CheckMovesExists()) << "a game is not lost without proof";
    ASSERT_EQ(log.debugLines().size(), 1u);
    EXPECT_EQ(log.debugLines().front(), "The move search gave up on a board of 21 x 81 (its budget "
                                        "of 3000000 spent); play goes on as if a move were left");
}
