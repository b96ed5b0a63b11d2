#include "game/driver/ChainFinder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

using Cells = std::vector<glm::ivec2>;

// A board of empty cells with the given tiles.
Array2D<int> boardWith(const std::vector<std::pair<glm::ivec2, int>>& tiles, int w = 4, int h = 4) {
    Array2D<int> board(w, h, 0);
    for (const auto& [cell, value] : tiles)
        board(cell.x, cell.y) = value;
    return board;
}

// The game resolves it: as many tiles as their value, all of it, neighbours in a row, each once.
void expectResolvable(const Array2D<int>& board, const Cells& chain) {
    ASSERT_FALSE(chain.empty());
    const int value = board(chain.front().x, chain.front().y);
    EXPECT_EQ(static_cast<int>(chain.size()), value);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        EXPECT_EQ(board(chain[i].x, chain[i].y), value);
        EXPECT_EQ(std::count(chain.begin(), chain.end(), chain[i]), 1);
        if (i > 0) {
            const glm::ivec2 step = glm::abs(chain[i] - chain[i - 1]);
            EXPECT_LE(std::max(step.x, step.y), 1);
        }
    }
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
        {"higher value first",
         {{{0, 0}, 2}, {{0, 1}, 2}, {{3, 0}, 3}, {{3, 1}, 3}, {{2, 2}, 3}},
         3},
        // The game's own search gives up on this one; a full backtrack finds it.
        {"branching fives", {{{0, 0}, 5}, {{0, 1}, 5}, {{0, 2}, 5}, {{1, 1}, 5}, {{2, 0}, 5}}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Array2D<int> board = boardWith(c.tiles);
        const Cells chain = ChainFinder::bestChain(board);
        if (c.value == 0) {
            EXPECT_TRUE(chain.empty());
            continue;
        }
        expectResolvable(board, chain);
        EXPECT_EQ(static_cast<int>(chain.size()), c.value);
    }
}

} // namespace
