/*
 * Keeps a grid of optional tile values and applies the chain rule to it. While a chain is drawn,
 * next judges one more cell; accepts judges the finished chain, and play runs a whole move as
 * merge, fall and refill on the same m_cells. Cell access through index is unchecked, so an
 * offered or neighbouring cell is tested with contains or holds before it is read.
 */
#include "game/rules/Board.hpp"

#include "game/rules/Generator.hpp"

#include <algorithm>
#include <cassert>

Board::Board(int width, int height)
    : m_width(width), m_height(height),
      m_cells(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    assert(width >= 0 && height >= 0 && "Board::Board: a board has no negative size");
}

bool Board::neighbours(Cell a, Cell b) {
    const Cell d = glm::abs(a - b);
    // The larger of the two axis distances: a diagonal step gives 1, the cell itself 0, two
    // columns away 2.
    return std::max(d.x, d.y) == 1;
}

Board::Step Board::next(std::span<const Cell> chain, Cell cell) const {
    if (chain.empty())
        return contains(cell) && tile(cell) ? Step::Extends : Step::Refused;
    const Cell last = chain.back();
    if (cell == last || !contains(cell) || !neighbours(last, cell))
        return Step::Refused;
    // Tested before the length limit, so a full chain of three 3s can still be cut back to its
    // second tile.
    if (std::find(chain.begin(), chain.end(), cell) != chain.end())
        return Step::CutsBack;
    if (!tile(cell) || tile(cell) != tile(last))
        return Step::Refused;
    // A chain never grows past its value.
    return value(chain.front()) > static_cast<int>(chain.size()) ? Step::Extends : Step::Refused;
}

bool Board::accepts(std::span<const Cell> chain) const {
    if (chain.empty() || !contains(chain.front()))
        return false;
    const int length = static_cast<int>(chain.size());
    // Ties value to length: a chain of three must hold 3s. As length is at least 1 here, values
    // below 1 fail.
    if (!holds(chain.front(), length))
        return false;
    for (std::size_t i = 1; i < chain.size(); ++i)
        if (!holds(chain[i], length) || !neighbours(chain[i - 1], chain[i]))
            return false;
    std::vector<std::size_t> cells;
    cells.reserve(chain.size());
    for (const Cell cell : chain)
        cells.push_back(index(cell));
    // Sorting puts a cell that occurs twice side by side, where adjacent_find sees it.
    std::sort(cells.begin(), cells.end());
    return std::adjacent_find(cells.begin(), cells.end()) == cells.end();
}

std::vector<int> Board::groupSizes() const {
    std::vector<int> sizes(m_cells.size(), 0);
    std::vector<Cell> group;
    for (int x = 0; x < m_width; ++x)
        for (int y = 0; y < m_height; ++y) {
            const int value = this->value({x, y});
            if (sizes[index({x, y})] != 0 || value < 1)
                continue;
            group.assign(1, {x, y});
            // -1 marks a cell as taken until the group's final size is known, so no cell is queued
            // twice.
            sizes[index({x, y})] = -1;
            for (std::size_t i = 0; i < group.size(); ++i)
                for (const Cell offset : Around) {
                    const Cell next = group[i] + offset;
                    if (holds(next, value) && sizes[index(next)] == 0) {
                        sizes[index(next)] = -1;
                        group.push_back(next);
                    }
                }
            for (const Cell cell : group)
                sizes[index(cell)] = static_cast<int>(group.size());
        }
    return sizes;
}

void Board::merge(std::span<const Cell> chain) {
    assert(accepts(chain) && "Board::merge: merge only a chain that a release accepts");
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        clear(chain[i]);
    set(chain.back(), value(chain.back()) + 1);
}

std::vector<Board::Fall> Board::fall() {
    std::vector<Fall> falls;
    for (int x = 0; x < m_width; ++x) {
        int filled = 0;
        for (int y = 0; y < m_height; ++y) {
            const std::optional<int> here = tile({x, y});
            if (!here)
                continue;
            // A tile already in place is skipped, since clear would wipe it right after set. In a
            // column of 5, empty, 7, the 7 falls from row 2 to row 1.
            if (y != filled) {
                set({x, filled}, *here);
                clear({x, y});
                falls.push_back({x, y, filled});
            }
            ++filled;
        }
    }
    return falls;
}

std::vector<Board::Cell> Board::refillColumn(int x, Generator& generator, glm::ivec2 range) {
    std::vector<Cell> filled;
    for (int y = 0; y < m_height; ++y)
        if (!tile({x, y})) {
            set({x, y}, generator.range(range.x, range.y));
            filled.push_back({x, y});
        }
    return filled;
}

void Board::refill(Generator& generator, glm::ivec2 range) {
    for (int x = 0; x < m_width; ++x)
        (void)refillColumn(x, generator, range);
}

void Board::play(std::span<const Cell> chain, Generator& generator, glm::ivec2 range) {
    merge(chain);
    (void)fall();
    // Only after the fall are the empty cells all at the top of their columns, so new tiles never
    // land beneath old ones.
    refill(generator, range);
}
