#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace game {

// One column of a stored board, from the bottom row up; 0 marks an empty cell. Despite the
// name, Grid[x].RowInt[y] is the tile in column x and row y.
struct GridSave {
    std::vector<int> RowInt;

    GridSave() = default;
    // A column of size empty cells.
    explicit GridSave(std::size_t size) : RowInt(size, 0) {}

    // The board as columns: numbers is indexed [x][y] (anything iterable twice, such as a
    // vector of columns) and holds tile pointers, null for an empty cell; a tile's value is
    // tile->Value().
    template <class Board>
    [[nodiscard]] static std::vector<GridSave> PreSerialize(const Board& numbers);
};

template <class Board> std::vector<GridSave> GridSave::PreSerialize(const Board& numbers) {
    std::vector<GridSave> grid;
    grid.reserve(std::size(numbers));
    for (const auto& column : numbers) {
        GridSave& save = grid.emplace_back(std::size(column));
        std::size_t y = 0;
        for (const auto& tile : column)
            save.RowInt[y++] = tile ? tile->Value() : 0;
    }
    return grid;
}

} // namespace game
