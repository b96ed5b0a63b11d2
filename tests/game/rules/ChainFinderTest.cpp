#include "game/rules/ChainFinder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

using Cells = Board::Chain;

// A board of one value in every cell.
Board filled(int w, int h, int value) {
    Board board(w, h);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            board.set({x, y}, value);
    return board;
}

// A board of empty cells with the given tiles.
Board boardWith(const std::vector<std::pair<glm::ivec2, int>>& tiles, int w = 4, int h = 4) {
    Board board(w, h);
    for (const auto& [cell, value] : tiles)
        board.set(cell, value);
    return board;
}

TEST(ChainFinderTest, FindsTheHighestResolvableChain) {
    struct Case {
        const char* name;
        std::vector<std::pair<glm::ivec2, int>> tiles;
        int value; // of the chain found; 0 for none
    } cases[] = {
        {"empty board", {}, 0},
        {"a lone 1 is a chain", {{{2, 3}, 1}}, 1},
        {"a lone 2 is none", {{{2, 3}, 2}}, 0},
        {"diagonal pair", {{{0, 0}, 2}, {{1, 1}, 2}}, 2},
        {"pair two apart", {{{0, 0}, 2}, {{2, 0}, 2}}, 0},
        {"two 3s are too few", {{{0, 0}, 3}, {{1, 0}, 3}}, 0},
        {"tiles of 0 and below never chain", {{{0, 0}, 0}, {{1, 0}, -1}, {{2, 0}, -1}}, 0},
        {"higher value first",
         {{{0, 0}, 2}, {{0, 1}, 2}, {{3, 0}, 3}, {{3, 1}, 3}, {{2, 2}, 3}},
         3},
        // A search that never takes a step back gives up on this one; a full backtrack finds it.
        {"branching fives", {{{0, 0}, 5}, {{0, 1}, 5}, {{0, 2}, 5}, {{1, 1}, 5}, {{2, 0}, 5}}, 5},
        {"a tile of 1000000000", {{{1, 1}, 1000000000}, {{0, 0}, 2}, {{0, 1}, 2}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Board board = boardWith(c.tiles);
        const Cells chain = ChainFinder::bestChain(board);
        if (c.value == 0) {
            EXPECT_TRUE(chain.empty());
            continue;
        }
        EXPECT_TRUE(board.accepts(chain));
        EXPECT_EQ(static_cast<int>(chain.size()), c.value);
    }
}

// Crafted boards that a plain backtracking search would take for ever on: thirty 31s hold no
// chain but endless paths, thirty-six hold one.
TEST(ChainFinderTest, CraftedBoardsAreAnsweredAtOnce) {
    struct Case {
        const char* name;
        Board board;
        int value; // of the chain found; 0 for none
    } cases[] = {
        {"thirty 31s", filled(5, 6, 31), 0},
        {"thirty-six 31s", filled(6, 6, 31), 31},
        {"a full board of 1000000000", filled(8, 10, 1000000000), 0},
        {"eighty 80s", filled(8, 10, 80), 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Cells chain = ChainFinder::bestChain(c.board);
        EXPECT_EQ(static_cast<int>(chain.size()), c.value);
        if (c.value != 0) {
            EXPECT_TRUE(c.board.accepts(chain));
        }
    }
}

TEST(ChainFinderTest, OffersOneChainEndingOnEachTileThatCanEndOne) {
    // Three 3s in a row (the middle one cannot end a chain of three), a pair of 2s, a lone 1 and
    // a 4 that cannot chain.
    const Board board = boardWith({{{0, 0}, 3},
                                   {{1, 0}, 3},
                                   {{2, 0}, 3},
                                   {{0, 2}, 2},
                                   {{1, 2}, 2},
                                   {{3, 3}, 1},
                                   {{3, 0}, 4}});
    const std::vector<Cells> chains = ChainFinder::chains(board);
    ASSERT_EQ(chains.size(), 5u);
    std::vector<std::pair<int, int>> ends;
    int previousValue = 10;
    for (const Cells& chain : chains) {
        EXPECT_TRUE(board.accepts(chain));
        const int value = board.value(chain.back());
        EXPECT_LE(value, previousValue) << "highest value first";
        previousValue = value;
        ends.emplace_back(chain.back().x, chain.back().y);
        EXPECT_EQ(ChainFinder::chainEndingOn(board, chain.back()), chain)
            << "the same chain asked for by its end";
    }
    std::sort(ends.begin(), ends.end());
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 2}, {1, 2}, {2, 0}, {3, 3}};
    EXPECT_EQ(ends, expected);
    for (const glm::ivec2 none :
         {glm::ivec2(1, 0), glm::ivec2(3, 0), glm::ivec2(2, 2), glm::ivec2(-1, 0)}) {
        SCOPED_TRACE(testing::Message() << "cell " << none.x << ", " << none.y);
        EXPECT_TRUE(ChainFinder::chainEndingOn(board, none).empty());
    }
}

} // namespace
