/*
 * Stores the grid as one flat array, which at and set both reach through index. fromJson works in
 * two passes: it checks each row against the first one's length, then allocates and fills, so the
 * second pass converts only values known to fit an int.
 */
#include "engine/assets/IntGrid.hpp"

#include "engine/assets/JsonInt.hpp"

#include <nlohmann/json.hpp>

#include <cassert>

namespace engine {

// Both sizes are widened before multiplying, so the cell count is not computed in int.
IntGrid::IntGrid(int columns, int rows)
    : m_columns(columns), m_rows(rows),
      m_cells(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0) {
    assert(columns >= 0 && rows >= 0 && "IntGrid::IntGrid: a size cannot be negative");
}

std::size_t IntGrid::index(int column, int rowFromTop) const {
    assert(column >= 0 && column < m_columns && rowFromTop >= 0 && rowFromTop < m_rows &&
           "IntGrid::index: cell outside the grid; check size() first");
    // With 4 columns, column 1 of row 2 is cell 2 * 4 + 1 = 9.
    return static_cast<std::size_t>(rowFromTop * m_columns + column);
}

int IntGrid::at(int column, int rowFromTop) const {
    return m_cells[index(column, rowFromTop)];
}

void IntGrid::set(int column, int rowFromTop, int value) {
    m_cells[index(column, rowFromTop)] = value;
}

namespace {

bool isRowOf(const nlohmann::json& row, std::size_t columns) {
    if (!row.is_array() || row.size() != columns)
        return false;
    for (const auto& cell : row)
        if (!isInt32(cell))
            return false;
    return true;
}

} // namespace

std::optional<IntGrid> IntGrid::fromJson(const nlohmann::json& json, std::string* error) {
    if (!json.is_array()) {
        if (error)
            *error = "expected an array of rows, each an array of integers";
        return std::nullopt;
    }
    // An empty outer array skips both loops and gives a grid of 0 by 0. A first row that is not an
    // array is refused by the loop below.
    const std::size_t columns = json.empty() || !json[0].is_array() ? 0 : json[0].size();
    // Every row is checked before the cells are allocated: the text holds each cell, so the
    // grid is never larger than what was read (a long first row over many empty ones is not).
    for (std::size_t r = 0; r < json.size(); ++r) {
        // For [[1,2,3],[4,5]] this stops at r = 1 with "[1]: expected an array of 3 integers".
        if (!isRowOf(json[r], columns)) {
            if (error)
                *error = "[" + std::to_string(r) + "]: expected an array of " +
                         std::to_string(columns) + " integers";
            return std::nullopt;
        }
    }
    IntGrid grid(static_cast<int>(columns), static_cast<int>(json.size()));
    for (std::size_t r = 0; r < json.size(); ++r) {
        for (std::size_t c = 0; c < columns; ++c)
            grid.set(static_cast<int>(c), static_cast<int>(r), json[r][c].get<int>());
    }
    return grid;
}

} // namespace engine
