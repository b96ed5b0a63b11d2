#pragma once

#include "game/util/Array2D.hpp"

#include <cstddef>
#include <vector>

// One column of a stored board, from the bottom row up; 0 marks an empty cell. Despite the
// name, Grid[x].RowInt[y] is the tile in column x and row y.
struct GridSave {
    std::vector<int> RowInt;

    GridSave() = default;
    // A column of size empty cells.
    explicit GridSave(std::size_t size) : RowInt(size, 0) {}

    // The board's values column by column: a tile's value is tile->Value(), an empty cell
    // (null) is 0. A template over the tile so that any tile class with Value() will do.
    template <class Tile>
    [[nodiscard]] static std::vector<GridSave> PreSerialize(const Array2D<Tile*>& numbers);
};

template <class Tile> std::vector<GridSave> GridSave::PreSerialize(const Array2D<Tile*>& numbers) {
    std::vector<GridSave> grid;
    grid.reserve(static_cast<std::size_t>(numbers.width()));
    for (int x = 0; x < numbers.width(); ++x) {
        GridSave& column = grid.emplace_back(static_cast<std::size_t>(numbers.height()));
        for (int y = 0; y < numbers.height(); ++y)
            if (const Tile* tile = numbers(x, y))
                column.RowInt[static_cast<std::size_t>(y)] = tile->Value();
    }
    return grid;
}
