#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <vector>

// The plain search for a chain that a release would accept, written apart from the game's own
// so that the two can be held against each other: v tiles of value v (a lone 1 counts), each
// one of the eight neighbours of the one before it, none twice. It tries every path, taking
// branches back, and only skips groups of equal tiles too small to hold a chain.
class BruteForceMoves {
public:
    // columns[x][y], y from the bottom; an empty cell is none.
    using Board = std::vector<std::vector<std::optional<int>>>;

    // Some acceptable chain in drawing order, the search starting at cell number first (counted
    // column by column) and wrapping round; none when the board holds none.
    [[nodiscard]] static std::optional<std::vector<glm::ivec2>> findChain(const Board& board,
                                                                          int first = 0);
    [[nodiscard]] static bool exist(const Board& board) { return findChain(board).has_value(); }
};
