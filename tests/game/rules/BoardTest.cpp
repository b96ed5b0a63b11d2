/*
 * Checks which cells a chain may take and what a finished chain does to the tiles. The chain tests
 * read one shared constant board, while the move tests build their own, since merging, falling and
 * refilling change a board in place. A move runs in that order, and playing it in one call has to
 * give the same result as the separate steps, except for which new tile gets which value. A
 * generator with predictable values shows the order in which cells are filled.
 */
#include "game/rules/Board.hpp"

#include "game/rules/Generator.hpp"

#include "tests/support/BoardRows.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using BoardRows::E;
using Cells = Board::Chain;
using Step = Board::Step;

// From the top: (0, 0) is the bottom-left 3, (3, 2) the empty top-right cell.
const Board kBoard = BoardRows::board({
    {3, 3, 4, E},
    {3, 2, 3, 1},
    {3, 3, 2, 2},
});

// A tile already in the chain cuts it back only when it neighbours the last one: from (0, 1) the
// chain can return to (0, 0), from (0, 2) it can't. A full chain refuses further tiles but can
// still be cut back.
TEST(BoardTest, NextSaysWhatACellDoesToTheChainBeingDrawn) {
    struct Case {
        const char* name;
        Cells chain;
        glm::ivec2 cell;
        Step step;
    } cases[] = {
        {"a chain starts on any tile", {}, {2, 2}, Step::Extends},
        {"not on an empty cell", {}, {3, 2}, Step::Refused},
        {"not off the board", {}, {4, 0}, Step::Refused},
        {"a neighbour of the same value", {{0, 0}}, {1, 0}, Step::Extends},
        {"a diagonal neighbour", {{1, 0}}, {0, 1}, Step::Extends},
        {"a neighbour of another value", {{0, 0}}, {1, 1}, Step::Refused},
        {"a tile of the value two columns away", {{0, 0}}, {2, 1}, Step::Refused},
        {"the last tile again", {{0, 0}}, {0, 0}, Step::Refused},
        {"an empty neighbour", {{2, 2}}, {3, 2}, Step::Refused},
        {"a neighbour off the board", {{3, 0}}, {4, 0}, Step::Refused},
        {"no longer than its value", {{0, 0}, {1, 0}, {0, 1}}, {0, 2}, Step::Refused},
        {"back to an own tile next to the last", {{0, 0}, {1, 0}, {0, 1}}, {0, 0}, Step::CutsBack},
        {"back from a full pair", {{2, 0}, {3, 0}}, {2, 0}, Step::CutsBack},
        {"not back to an own tile farther off", {{0, 0}, {0, 1}, {0, 2}}, {0, 0}, Step::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kBoard.next(c.chain, c.cell), c.step);
    }
}

// Order counts, not just the set of tiles: (0, 0), (1, 0), (2, 1) passes, while the same three 3s
// as (0, 0), (2, 1), (1, 0) fail because the first step jumps two columns.
TEST(BoardTest, AcceptsAChainOfItsValuesLengthOnly) {
    struct Case {
        const char* name;
        Cells chain;
        bool accepted;
    } cases[] = {
        {"no chain", {}, false},
        {"a lone 1", {{3, 1}}, true},
        {"a lone 2", {{2, 0}}, false},
        {"a pair of 2s", {{2, 0}, {3, 0}}, true},
        {"three 3s with a diagonal step", {{0, 0}, {1, 0}, {2, 1}}, true},
        {"four 3s", {{0, 0}, {0, 1}, {0, 2}, {1, 2}}, false},
        {"a gap between two tiles", {{0, 0}, {2, 1}, {1, 0}}, false},
        {"a tile twice", {{0, 0}, {1, 0}, {0, 0}}, false},
        {"a tile of another value", {{1, 0}, {1, 1}, {0, 1}}, false},
        {"an empty cell", {{3, 2}}, false},
        {"off the board", {{9, 9}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kBoard.accepts(c.chain), c.accepted);
    }
}

TEST(BoardTest, GroupSizesCountEqualNeighboursDiagonalsToo) {
    const std::vector<int> sizes = kBoard.groupSizes();
    const auto size = [&](glm::ivec2 cell) { return sizes[kBoard.index(cell)]; };
    EXPECT_EQ(size({0, 0}), 6) << "the 3s on the left and the one at (2, 1)";
    EXPECT_EQ(size({2, 1}), 6);
    EXPECT_EQ(size({1, 1}), 3) << "a 2 and the pair at its lower right";
    EXPECT_EQ(size({3, 1}), 1);
    EXPECT_EQ(size({3, 2}), 0) << "an empty cell";
    // Sizes come column by column from the bottom, so the 3 at (1, 0) on this board of two rows is
    // entry 2.
    EXPECT_EQ(BoardRows::board({{0, 0}, {-1, 3}}).groupSizes(), (std::vector<int>{0, 0, 1, 0}))
        << "values below 1 never chain";
}

// Hands out 20, 21, 22, ... and notes every range it was asked for.
class Counting final : public Generator {
public:
    // The result ignores the range, so new tiles stand out from the single-digit ones already on
    // the board.
    int range(int low, int high) override {
        asked.push_back({low, high});
        return next++;
    }
    int next = 20;
    std::vector<glm::ivec2> asked;
};

TEST(BoardTest, AMoveMergesIntoTheLastTileLetsTilesFallAndRefillsColumnByColumn) {
    Board board = BoardRows::board({
        {6, 8, 2},
        {5, 7, 1},
        {3, 3, 3},
    });
    const Cells chain = {{0, 0}, {1, 0}, {2, 0}};
    board.merge(chain);
    EXPECT_EQ(board, BoardRows::board({{6, 8, 2}, {5, 7, 1}, {E, E, 4}}));
    EXPECT_EQ(board.fall(), (std::vector<Board::Fall>{{0, 1, 0}, {0, 2, 1}, {1, 1, 0}, {1, 2, 1}}))
        << "column by column, each from the bottom";
    EXPECT_EQ(board, BoardRows::board({{E, E, 2}, {6, 8, 1}, {5, 7, 4}}));
    Counting generator;
    // Filling the middle column first gives it the 20; the full refill then draws only for (0, 2),
    // which gets 21, so just two ranges are noted.
    EXPECT_EQ(board.refillColumn(1, generator, {4, 8}), (Cells{{1, 2}}));
    board.refill(generator, {4, 8});
    EXPECT_EQ(board, BoardRows::board({{21, 20, 2}, {6, 8, 1}, {5, 7, 4}}));
    EXPECT_EQ(generator.asked, (std::vector<glm::ivec2>{{4, 8}, {4, 8}}));

    Board played = BoardRows::board({{6, 8, 2}, {5, 7, 1}, {3, 3, 3}});
    Counting again;
    played.play(chain, again, {4, 8});
    EXPECT_EQ(played, BoardRows::board({{20, 21, 2}, {6, 8, 1}, {5, 7, 4}}))
        << "a whole move: new tiles from the left column first";
}

TEST(BoardTest, TilesFallPastEveryGapAndAFullColumnStays) {
    Board board = BoardRows::board({{5, 9}, {E, 8}, {4, 7}, {E, 6}});
    // Column 0 reads empty, 4, empty, 5 from the bottom: the 4 drops one row and the 5 two,
    // landing where the 4 was.
    EXPECT_EQ(board.fall(), (std::vector<Board::Fall>{{0, 1, 0}, {0, 3, 1}}));
    EXPECT_EQ(board, BoardRows::board({{E, 9}, {E, 8}, {5, 7}, {4, 6}}));
    EXPECT_TRUE(board.fall().empty()) << "a settled board";
}

TEST(BoardTest, ACopyIsABoardOfItsOwn) {
    Board copy = kBoard;
    EXPECT_EQ(copy, kBoard);
    copy.set({0, 0}, 7);
    EXPECT_NE(copy, kBoard);
    EXPECT_EQ(kBoard.value({0, 0}), 3);
}

} // namespace
