#pragma once

#include "game/util/Array2D.hpp"

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

// Answers whether a chain that a release would accept can be drawn on a board: v tiles of
// value v, each one of the eight neighbours of the one before, each tile once. A lone 1 is such
// a chain; a value below 1 never is.
//
// The search is complete: it takes back every branch that ends early. A group of equal tiles
// connected through their neighbours holds every chain that starts in it, so a group with
// fewer tiles than its value is passed over without a search, and a path stops growing once
// the tiles it can still reach are too few. The marks are kept between calls, so a board with
// a move near its first cells is answered without touching the rest.
//
// A template over the tile (anything with Value()), so that tests can search boards of plain
// values; the game searches its Number tiles.
class MoveSearch {
public:
    template <class Tile> [[nodiscard]] bool Exists(const Array2D<Tile*>& numbers);

private:
    // Cells marked during one pass; starting a pass unmarks every cell without touching them.
    class Marks {
    public:
        void fit(int width, int height);
        void nextPass();
        [[nodiscard]] bool contains(glm::ivec2 cell) const;
        [[nodiscard]] bool marked(glm::ivec2 cell) const {
            return m_cells(cell.x, cell.y) == m_pass;
        }
        void mark(glm::ivec2 cell) { m_cells(cell.x, cell.y) = m_pass; }
        void unmark(glm::ivec2 cell) { m_cells(cell.x, cell.y) = 0; }

    private:
        Array2D<std::uint32_t> m_cells;
        std::uint32_t m_pass = 0;
    };

    // One tile of the path and how many of its neighbours have been tried as the next one.
    struct Step {
        glm::ivec2 cell;
        int tried = 0;
    };

    // The eight neighbours in the order they are tried: right, left, up, down, then up-right,
    // up-left, down-right, down-left.
    static constexpr glm::ivec2 kAround[] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                             {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

    // Regions up to this size are measured where they are tight; a bigger one holds a long
    // chain but for crafted shapes, and a board that big is not played.
    static constexpr int kMeasuredRegion = 64;

    void begin(int width, int height);
    template <class Tile>
    [[nodiscard]] static bool holds(const Array2D<Tile*>& numbers, glm::ivec2 cell, int value);
    // Marks the group of value around start and lists its cells in m_group.
    template <class Tile>
    void collectGroup(const Array2D<Tile*>& numbers, glm::ivec2 start, int value);
    // Whether a chain of value tiles starts at start; grows and takes back one path at a time.
    template <class Tile>
    [[nodiscard]] bool chainFrom(const Array2D<Tile*>& numbers, glm::ivec2 start, int value);
    // Whether the path (m_path, ending at end) may still grow to value tiles. The cells off the
    // path that end reaches are its region; a small region is measured, a large one is not.
    template <class Tile>
    [[nodiscard]] bool canGrow(const Array2D<Tile*>& numbers, glm::ivec2 end, int value);
    // The most cells a path from m_region[0] can add within m_region (marked in m_reached).
    // Where the region hangs together through single cells, a path that has passed one of them
    // cannot come back: it can cover the cells on one line of such parts only, not all of them.
    [[nodiscard]] int longestPathBound();

    Marks m_grouped;            // cells of the groups measured in this call
    Marks m_onPath;             // cells of the path being grown
    Marks m_reached;            // cells of the last region
    Array2D<int> m_regionIndex; // a region cell's place in m_region
    std::vector<glm::ivec2> m_group;
    std::vector<glm::ivec2> m_stack;
    std::vector<Step> m_path;
    std::vector<glm::ivec2> m_region;
    // Scratch of longestPathBound: for each region cell its visit order, the earliest visit
    // it reaches without its parent, and the most cells a path entering it can add.
    std::vector<int> m_visit, m_low, m_beyond, m_open;
    struct Visit {
        int cell = 0; // index into m_region
        int tried = 0;
    };
    std::vector<Visit> m_walk;
};

template <class Tile> bool MoveSearch::Exists(const Array2D<Tile*>& numbers) {
    begin(numbers.width(), numbers.height());
    for (int x = 0; x < numbers.width(); ++x)
        for (int y = 0; y < numbers.height(); ++y) {
            const Tile* tile = numbers(x, y);
            if (!tile || m_grouped.marked({x, y}))
                continue;
            const int value = tile->Value();
            if (value == 1)
                return true;
            if (value < 1)
                continue;
            collectGroup(numbers, {x, y}, value);
            if (static_cast<int>(m_group.size()) < value)
                continue;
            // Any three tiles that hang together hold a path through all three.
            if (value <= 3)
                return true;
            for (const glm::ivec2 start : m_group)
                if (chainFrom(numbers, start, value))
                    return true;
        }
    return false;
}

template <class Tile>
bool MoveSearch::holds(const Array2D<Tile*>& numbers, glm::ivec2 cell, int value) {
    if (!numbers.contains(cell.x, cell.y))
        return false;
    const Tile* tile = numbers(cell.x, cell.y);
    return tile && tile->Value() == value;
}

template <class Tile>
void MoveSearch::collectGroup(const Array2D<Tile*>& numbers, glm::ivec2 start, int value) {
    m_group.clear();
    m_stack.assign(1, start);
    m_grouped.mark(start);
    while (!m_stack.empty()) {
        const glm::ivec2 cell = m_stack.back();
        m_stack.pop_back();
        m_group.push_back(cell);
        for (const glm::ivec2 offset : kAround) {
            const glm::ivec2 next = cell + offset;
            if (holds(numbers, next, value) && !m_grouped.marked(next)) {
                m_grouped.mark(next);
                m_stack.push_back(next);
            }
        }
    }
}

template <class Tile>
bool MoveSearch::chainFrom(const Array2D<Tile*>& numbers, glm::ivec2 start, int value) {
    m_onPath.nextPass();
    m_onPath.mark(start);
    m_path.assign(1, Step{start});
    if (!canGrow(numbers, start, value))
        return false;
    while (!m_path.empty()) {
        Step& last = m_path.back();
        if (last.tried == static_cast<int>(std::size(kAround))) {
            m_onPath.unmark(last.cell);
            m_path.pop_back();
            continue;
        }
        const glm::ivec2 next = last.cell + kAround[last.tried++];
        if (!holds(numbers, next, value) || m_onPath.marked(next))
            continue;
        m_path.push_back(Step{next});
        if (static_cast<int>(m_path.size()) == value)
            return true;
        m_onPath.mark(next);
        if (!canGrow(numbers, next, value)) {
            m_onPath.unmark(next);
            m_path.pop_back();
        }
    }
    return false;
}

template <class Tile>
bool MoveSearch::canGrow(const Array2D<Tile*>& numbers, glm::ivec2 end, int value) {
    // A region of twice the cells needed is nearly always a way on; measuring it would cost
    // more than the search it may save.
    const int needed = value - static_cast<int>(m_path.size());
    const int measured = std::max(needed, std::min(2 * needed, kMeasuredRegion));
    const std::size_t limit = static_cast<std::size_t>(measured) + 1; // with end
    m_reached.nextPass();
    m_reached.mark(end);
    m_region.assign(1, end);
    for (std::size_t i = 0; i < m_region.size(); ++i)
        for (const glm::ivec2 offset : kAround) {
            const glm::ivec2 next = m_region[i] + offset;
            if (!holds(numbers, next, value) || m_onPath.marked(next) || m_reached.marked(next))
                continue;
            if (m_region.size() == limit)
                return true;
            m_reached.mark(next);
            m_region.push_back(next);
        }
    return static_cast<int>(m_region.size()) > needed && longestPathBound() >= needed;
}
