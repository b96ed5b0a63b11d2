#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

class Generator;

// The board's rules in plain numbers, the one place that states them. A board is width x
// height cells, each empty or holding a tile of some value. It knows no scene and no tile
// object: the game's components, the move search, the bots and the tests all ask it.
//
// The chain rule: a chain is a run of tiles of one value, each one of the eight neighbours of
// the one before, none twice. While it is drawn it may grow up to its value's length and be cut
// back to any of its own tiles; on release it is accepted when it is exactly as long as its
// value (a lone 1 is a chain, a value below 1 never is). An accepted chain merges into its last
// tile, which rises by one; the tiles above the emptied cells fall, and new tiles drawn from a
// generator fill the cells left empty, column by column from the left, each from the bottom.
//
// A board is a value: copying one (a bot's look-ahead) is one copy of its cells.
class Board {
public:
    // Column x from the left, row y from the bottom.
    using Cell = glm::ivec2;
    using Chain = std::vector<Cell>;

    // What one more cell does to a chain being drawn (see next).
    enum class Step { Refused, Extends, CutsBack };

    // A tile that falls in column x from row `from` down to row `to`.
    struct Fall {
        int x = 0;
        int from = 0;
        int to = 0;
        bool operator==(const Fall&) const = default;
    };

    // The eight neighbours of a cell: the column to the left from the bottom up, the cells
    // below and above, the column to the right from the bottom up.
    static constexpr std::array<Cell, 8> Around = {
        {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

    // 0 x 0: no board yet.
    Board() = default;
    // Every cell empty.
    Board(int width, int height);

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] bool contains(Cell cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < m_width && cell.y < m_height;
    }
    // Cells are numbered column by column from 0 to width * height - 1, for arrays beside a
    // board (marks of a search).
    [[nodiscard]] std::size_t index(Cell cell) const {
        return static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(m_height) +
               static_cast<std::size_t>(cell.y);
    }
    // The tile's value; none for an empty cell. The cell must be on the board.
    [[nodiscard]] std::optional<int> tile(Cell cell) const { return m_cells[index(cell)]; }
    // The tile's value, 0 for an empty cell (for sums and scores, which skip both alike).
    [[nodiscard]] int value(Cell cell) const { return m_cells[index(cell)].value_or(0); }
    void set(Cell cell, int value) { m_cells[index(cell)] = value; }
    void clear(Cell cell) { m_cells[index(cell)].reset(); }

    bool operator==(const Board&) const = default;

    // ---- the chain rule ----
    // Whether b is one of the eight neighbours of a.
    [[nodiscard]] static bool neighbours(Cell a, Cell b);
    // Whether the cell is on the board and holds a tile of value.
    [[nodiscard]] bool holds(Cell cell, int value) const {
        return contains(cell) && m_cells[index(cell)] == value;
    }
    // What cell does to the chain being drawn (its cells in drawing order): it extends it (a
    // neighbour of the last tile, of the same value, while the chain is shorter than its
    // value), cuts it back (one of its own tiles next to the last one), or is refused. An empty
    // chain starts on any tile. It reads only the chain's cells and cell.
    [[nodiscard]] Step next(std::span<const Cell> chain, Cell cell) const;
    // Whether a release accepts the chain: value tiles of one value of 1 or more, each a
    // neighbour of the one before, none twice.
    [[nodiscard]] bool accepts(std::span<const Cell> chain) const;
    // For every cell (by index), how many tiles its group has: the tiles of its value that
    // hang together through neighbours. 0 for an empty cell or a value below 1, which never
    // chain. A group smaller than its value holds no chain.
    [[nodiscard]] std::vector<int> groupSizes() const;

    // ---- a move ----
    // The tiles of an accepted chain merge into its last one, which rises by one; the others
    // leave their cells empty.
    void merge(std::span<const Cell> chain);
    // Every tile falls into the empty cells below it; the falls in order, column by column
    // from the left, each from the bottom up.
    std::vector<Fall> fall();
    // Fills column x's empty cells from the bottom up with values drawn from [range.x,
    // range.y); the cells filled, in drawing order.
    std::vector<Cell> refillColumn(int x, Generator& generator, glm::ivec2 range);
    // Every column's empty cells, from the left (a new board is dealt this way too).
    void refill(Generator& generator, glm::ivec2 range);
    // A whole move: merge, fall, refill.
    void play(std::span<const Cell> chain, Generator& generator, glm::ivec2 range);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::optional<int>> m_cells; // column-major, as index() counts
};
