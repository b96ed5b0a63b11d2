#pragma once

#include <cassert>
#include <span>
#include <vector>

// A width x height array indexed [x, y] (column, row), as the board is laid out. An array of
// size 0 x 0 stands for "no board yet".
template <class T> class Array2D {
public:
    Array2D() = default;
    Array2D(int width, int height, const T& fill = T{})
        : m_width(width), m_height(height),
          m_cells(static_cast<std::size_t>(width * height), fill) {}

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] bool empty() const { return m_cells.empty(); }
    [[nodiscard]] bool contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < m_width && y < m_height;
    }

    T& operator()(int x, int y) {
        assert(contains(x, y) && "Array2D::operator(): cell outside the array");
        return m_cells[static_cast<std::size_t>(x * m_height + y)];
    }
    const T& operator()(int x, int y) const {
        assert(contains(x, y) && "Array2D::operator(): cell outside the array");
        return m_cells[static_cast<std::size_t>(x * m_height + y)];
    }

    // The columns in order, each from the bottom row up (what the save file stores).
    [[nodiscard]] std::vector<std::span<const T>> columns() const {
        std::vector<std::span<const T>> out;
        for (int x = 0; x < m_width; ++x)
            out.emplace_back(m_cells.data() + static_cast<std::size_t>(x * m_height),
                             static_cast<std::size_t>(m_height));
        return out;
    }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<T> m_cells; // column-major: a column is contiguous
};
