#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

// An editable grid of integers as a designer lays it out: rows are counted from the top, the
// way they are written and shown, columns from the left.
class IntGrid {
public:
    IntGrid() = default;
    // A grid of zeros.
    IntGrid(int columns, int rows);

    // (columns, rows).
    [[nodiscard]] glm::ivec2 size() const { return {m_columns, m_rows}; }
    [[nodiscard]] int at(int column, int rowFromTop) const;
    void set(int column, int rowFromTop, int value);

    // Reads an array of rows from the top, each an array of integers, all of one length. On
    // failure returns nothing and says what is wrong in *error ("[2]: expected an array of 3
    // integers").
    static std::optional<IntGrid> fromJson(const nlohmann::json& json, std::string* error);

private:
    [[nodiscard]] std::size_t index(int column, int rowFromTop) const;

    int m_columns = 0;
    int m_rows = 0;
    std::vector<int> m_cells; // row by row from the top
};

} // namespace engine
