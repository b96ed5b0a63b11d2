#pragma once

#include "game/rules/Board.hpp"

#include <limits>
#include <vector>

// Boards for test tables, written as rows from the top, as a designer lays them out.
namespace BoardRows {

using Rows = std::vector<std::vector<int>>;

// An empty cell in a table of rows.
constexpr int E = std::numeric_limits<int>::min();

inline Board board(const Rows& rowsFromTop) {
    const int height = static_cast<int>(rowsFromTop.size());
    Board out(height == 0 ? 0 : static_cast<int>(rowsFromTop.front().size()), height);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (const int v = rowsFromTop[static_cast<std::size_t>(height - 1 - y)]
                                         [static_cast<std::size_t>(x)];
                v != E)
                out.set({x, y}, v);
    return out;
}

inline Rows filled(int columns, int rows, int value) {
    return Rows(static_cast<std::size_t>(rows),
                std::vector<int>(static_cast<std::size_t>(columns), value));
}

} // namespace BoardRows
