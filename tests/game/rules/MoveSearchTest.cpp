#include "game/rules/MoveSearch.hpp"

#include "game/rules/ChainFinder.hpp"
#include "game/rules/Dice.hpp"

#include "tests/support/BoardRows.hpp"
#include "tests/support/BruteForceMoves.hpp"
#include "tests/support/CraftedBoards.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using BoardRows::E;
using BoardRows::filled;
using Rows = BoardRows::Rows;

// A size x size block of value, and at its bottom-left, top-left and top-right corners an arm
// of two tiles of value going off diagonally, on a board with two spare cells around it.
Rows blockWithArms(int size, int value) {
    const int n = size + 4;
    Rows rows = filled(n, n, E);
    const auto put = [&](int x, int y) {
        rows[static_cast<std::size_t>(n - 1 - y)][static_cast<std::size_t>(x)] = value;
    };
    for (int x = 2; x < 2 + size; ++x)
        for (int y = 2; y < 2 + size; ++y)
            put(x, y);
    const int far = n - 1;
    for (const glm::ivec2 tip : {glm::ivec2(0, 0), glm::ivec2(0, far), glm::ivec2(far, far)}) {
        put(tip.x, tip.y);
        put(tip.x == 0 ? 1 : far - 1, tip.y == 0 ? 1 : far - 1);
    }
    return rows;
}

TEST(MoveSearchTest, FindsExactlyTheChainsAReleaseAccepts) {
    struct Case {
        const char* name;
        Rows rows; // from the top
        bool moveExists;
        bool checkedByBruteForce = true; // too slow on large groups of one value
    } cases[] = {
        {"two 3s side by side", {{3, 3, 4}, {4, 5, 2}}, false},
        {"two 2s in a row", {{2, 2, 4}, {4, 5, 3}}, true},
        {"two 2s on a diagonal", {{2, 3}, {4, 2}}, true},
        {"two 2s two cells apart", {{2, 3, 2}}, false},
        {"a lone 1", {{3, 4}, {1, 5}}, true},
        {"a lone 0, a pair of 0s, negatives", {{0, 0, 4}, {-1, -1, -2}}, false},
        {"an empty cell breaks a line of 3s", {{3, E, 3, 3}}, false},
        {"three 3s in an L", {{3, 4}, {3, 3}}, true},
        // (0, 2), (0, 1), (0, 0), (1, 1), (2, 0): a search that never takes a branch back misses
        // it from every start.
        {"the five 5s", {{5, 7, 8}, {5, 5, 7}, {5, 8, 5}}, true},
        {"a block of nine 9s", {{9, 9, 9}, {9, 9, 9}, {9, 9, 9}}, true},
        // A plus of nine 9s whose four arms are dead ends: the longest path has 7 tiles.
        {"a plus of nine 9s",
         {{E, E, 9, E, E}, {E, E, 9, E, E}, {9, 9, 9, 9, 9}, {E, E, 9, E, E}, {E, E, 9, E, E}},
         false},
        {"a tile of 1000000000", {{1000000000, 2}}, false},
        {"thirty 31s", filled(5, 6, 31), false, false},
        {"thirty 30s", filled(5, 6, 30), true, false},
        {"a 40 x 40 board of 800s", filled(40, 40, 800), true},
        // A block of value with arms of two tiles at three corners: a path can take in at most
        // two of the arms, so the longest one has the block and four more tiles.
        {"a 3 x 3 block with three arms, 13s", blockWithArms(3, 13), true},
        {"a 3 x 3 block with three arms, 14s", blockWithArms(3, 14), false},
        {"a 4 x 4 block with three arms, 20s", blockWithArms(4, 20), true, false},
        {"a 4 x 4 block with three arms, 21s", blockWithArms(4, 21), false, false},
    };
    MoveSearch search;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Board board = BoardRows::board(c.rows);
        if (c.checkedByBruteForce) {
            ASSERT_EQ(BruteForceMoves::exist(board), c.moveExists) << "the case itself is wrong";
        }
        EXPECT_EQ(search.Exists(board), c.moveExists);
    }
}

TEST(MoveSearchTest, AgreesWithABruteForceSearchOnRandomBoards) {
    // Values near their group sizes make the interesting boards: 2 to 6, few 1s, some tiles
    // of 0 or below and some empty cells. One search object for all, as the game keeps one.
    std::mt19937 random(20261224);
    std::discrete_distribution<int> pick({1, 14, 22, 22, 22, 10, 3, 3, 3});
    const int values[] = {1, 2, 3, 4, 5, 6, 0, -1, E};
    MoveSearch search;
    int withMove = 0, withoutMove = 0;
    for (int i = 0; i < 20000; ++i) {
        const int columns = 1 + static_cast<int>(random() % 6);
        const int rows = 1 + static_cast<int>(random() % 6);
        Rows cells = filled(columns, rows, 0);
        for (auto& row : cells)
            for (int& v : row)
                v = values[pick(random)];
        const Board board = BoardRows::board(cells);
        const bool expected = BruteForceMoves::exist(board);
        ASSERT_EQ(search.Exists(board), expected) << "board " << i;
        ++(expected ? withMove : withoutMove);
    }
    // Both answers are common, so the agreement says something about each.
    EXPECT_GT(withMove, 2000);
    EXPECT_GT(withoutMove, 2000);
}

// The answer, and on a yes a chain that the rules accept.
void expectAnswer(MoveSearch& search, const Board& board, MoveSearch::Answer expected) {
    ASSERT_EQ(search.Search(board), expected);
    if (expected == MoveSearch::Answer::Yes) {
        EXPECT_TRUE(board.accepts(search.Found()));
    }
}

TEST(MoveSearchTest, FishbonesAreDecidedAtTheirLongestPath) {
    // A spine with ribs: the longest path runs out along two ribs, so a chain of its length
    // exists and one of a tile more does not, however large the board.
    struct Case {
        glm::ivec2 size;
        bool checkedByBruteForce;
    } cases[] = {
        {{3, 3}, true},    {{5, 4}, true},      {{4, 5}, true},
        {{7, 6}, true},    {{17, 16}, false},   {{21, 20}, false},
        {{51, 50}, false}, {{101, 100}, false}, {{200, 200}, false},
    };
    MoveSearch search;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y);
        const int longest = CraftedBoards::fishboneLongestPath(c.size.x, c.size.y);
        const Board fits = CraftedBoards::fishbone(c.size.x, c.size.y, longest);
        const Board over = CraftedBoards::fishbone(c.size.x, c.size.y, longest + 1);
        if (c.checkedByBruteForce) {
            ASSERT_TRUE(BruteForceMoves::exist(fits)) << "the longest path is wrong";
            ASSERT_FALSE(BruteForceMoves::exist(over)) << "the longest path is wrong";
        }
        expectAnswer(search, fits, MoveSearch::Answer::Yes);
        expectAnswer(search, over, MoveSearch::Answer::No);
    }
    // The boards that once took 11 s and more than 3 minutes.
    expectAnswer(search, CraftedBoards::fishbone(17, 16, 52), MoveSearch::Answer::No);
    expectAnswer(search, CraftedBoards::fishbone(21, 20, 60), MoveSearch::Answer::No);
}

TEST(MoveSearchTest, AgreesWithABruteForceSearchOnSmallChainsOfLoopsAtEveryValue) {
    // The shape no bound sees through (a path must choose one loop of each pair): small enough
    // for the brute-force search, at every value from 2 to one above the group's size.
    MoveSearch search;
    for (const glm::ivec2 size : {glm::ivec2(5, 9), glm::ivec2(7, 13)}) {
        const Board shape = CraftedBoards::chainOfLoops(size.x, size.y, 1);
        int cells = 0;
        for (int x = 0; x < size.x; ++x)
            for (int y = 0; y < size.y; ++y)
                cells += shape.value({x, y}) == 1 ? 1 : 0;
        for (int value = 2; value <= cells + 1; ++value) {
            SCOPED_TRACE(testing::Message() << size.x << " x " << size.y << ", " << value << "s");
            const Board board = CraftedBoards::chainOfLoops(size.x, size.y, value);
            expectAnswer(search, board,
                         BruteForceMoves::exist(board) ? MoveSearch::Answer::Yes
                                                       : MoveSearch::Answer::No);
        }
    }
}

TEST(MoveSearchTest, DecidesEveryBoardOfPlayedGames) {
    // Games dealt and played on by the rules (the best chain each move, new tiles from the
    // range) on boards from small to large: the search never gives up and agrees with the
    // brute-force search on every board.
    struct Case {
        glm::ivec2 size;
        glm::ivec2 range;
    } cases[] = {
        {{7, 8}, {4, 7}},   {{5, 6}, {1, 5}},    {{6, 7}, {2, 7}},
        {{12, 12}, {3, 6}}, {{20, 20}, {1, 10}},
    };
    MoveSearch search;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y << ", values " << c.range.x
                                        << " to " << c.range.y - 1);
        int boards = 0;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Dice dice(seed);
            Board board(c.size.x, c.size.y);
            board.refill(dice, c.range);
            for (int move = 0; move < 100; ++move, ++boards) {
                const bool truth = BruteForceMoves::exist(board);
                expectAnswer(search, board,
                             truth ? MoveSearch::Answer::Yes : MoveSearch::Answer::No);
                const Board::Chain chain = ChainFinder::bestChain(board);
                if (chain.empty())
                    break;
                board.play(chain, dice, c.range);
            }
        }
        EXPECT_GT(boards, 200);
    }
}

TEST(MoveSearchTest, GivesUpOnItsBudgetAndCountsThatAsAMove) {
    // A chain of loops a tile short of its value: every choice of loops would have to be
    // tried to rule a chain out.
    const Board board = CraftedBoards::chainOfLoops(21, 81, 860);
    MoveSearch search;
    EXPECT_EQ(search.Search(board), MoveSearch::Answer::Undecided);
    EXPECT_GE(search.Work(), MoveSearch::Budget);
    EXPECT_LT(search.Work(), MoveSearch::Budget + 4 * 21 * 81) << "it stops once it is spent";
    EXPECT_TRUE(search.Exists(board));
}

} // namespace
