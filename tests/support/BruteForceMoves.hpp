#pragma once

#include "game/rules/Board.hpp"

#include <optional>

// The plain search for a chain that a release would accept, written apart from the move search
// so that the two can be held against each other. It asks the rules only what a player's
// drawing does (Board::next, Board::accepts) and tries every way of drawing, taking branches
// back; it only skips groups of equal tiles too small to hold a chain.
class BruteForceMoves {
public:
    // Some acceptable chain in drawing order, the search starting at cell number first (counted
    // column by column) and wrapping round; none when the board holds none.
    [[nodiscard]] static std::optional<Board::Chain> findChain(const Board& board, int first = 0);
    [[nodiscard]] static bool exist(const Board& board) { return findChain(board).has_value(); }
};
