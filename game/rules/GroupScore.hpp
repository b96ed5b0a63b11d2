#pragma once

#include "game/rules/Board.hpp"

// How well a board's tiles stand to merge on, higher is better: each group of equal connected
// tiles scores the square of the share of a chain it holds (a group of four 8s: (4 / 8)^2) times
// its value, plus a bonus when it already holds one (a move in hand). Tiles gathered count for
// more than tiles apart, and high ones for more than low ones. Empty cells score nothing.
class GroupScore {
public:
    // What a group that already holds a chain adds besides its share.
    static constexpr double Movable = 3.0;

    [[nodiscard]] static double of(const Board& board);
};
