/*
 * Finds chains: paths of equal neighbouring tiles, diagonals included, as long as the tiles'
 * value. groupSizes measures the connected groups, starts uses the sizes to drop hopeless tiles
 * and sorts the rest, and Search tries a bounded depth-first walk from each. bestChain stops at
 * the first hit, while chains collects one path per start that succeeds. Both reuse one Search,
 * which works because from clears its marks before returning.
 */
#include "game/driver/ChainFinder.hpp"

#include <algorithm>
#include <array>

namespace {

using Chain = ChainFinder::Chain;

constexpr std::array<glm::ivec2, 8> kNeighbours = {
    glm::ivec2{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

class Search {
public:
    explicit Search(const Array2D<int>& values)
        : m_values(values), m_used(values.width(), values.height(), 0) {}

    // A chain of its value's length starting at start, or false.
    bool from(glm::ivec2 start) {
        m_value = m_values(start.x, start.y);
        m_steps = 0;
        m_path.assign(1, start);
        m_used(start.x, start.y) = 1;
        const bool found = extend();
        // On success m_path holds the whole chain; on failure extend has popped all but the start.
        // Either way this clears exactly the marks still set.
        for (const glm::ivec2 cell : m_path)
            m_used(cell.x, cell.y) = 0;
        return found;
    }

    // The next call of from overwrites this path, so callers copy it.
    [[nodiscard]] const Chain& path() const { return m_path; }

private:
    [[nodiscard]] bool free(glm::ivec2 cell) const {
        // contains comes first, so the lookups after it stay on the board.
        return m_values.contains(cell.x, cell.y) && !m_used(cell.x, cell.y) &&
               m_values(cell.x, cell.y) == m_value;
    }

    [[nodiscard]] int onward(glm::ivec2 cell) const {
        return static_cast<int>(std::count_if(kNeighbours.begin(), kNeighbours.end(),
                                              [&](glm::ivec2 o) { return free(cell + o); }));
    }

    bool extend() {
        if (static_cast<int>(m_path.size()) == m_value)
            return true;
        // The count covers the whole search from one start and is not lowered on backtracking.
        // Once it is exceeded each further call fails at once, so false can mean "gave up" as well
        // as "no chain".
        if (++m_steps > ChainFinder::MaxStepsPerStart)
            return false;
        // The neighbour with the fewest free neighbours of its own first: a long path through a
        // large group is then found without backtracking, as a knight's tour is.
        std::array<std::pair<int, glm::ivec2>, 8> next{};
        int count = 0;
        for (const glm::ivec2 offset : kNeighbours)
            if (const glm::ivec2 cell = m_path.back() + offset; free(cell))
                next[static_cast<std::size_t>(count++)] = {onward(cell), cell};
        // Only the filled entries are sorted. Ties keep the order of kNeighbours, so the same
        // board gives the same chain.
        std::stable_sort(next.begin(), next.begin() + count,
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (int i = 0; i < count; ++i) {
            const glm::ivec2 cell = next[static_cast<std::size_t>(i)].second;
            m_used(cell.x, cell.y) = 1;
            m_path.push_back(cell);
            if (extend())
                return true;
            m_path.pop_back();
            m_used(cell.x, cell.y) = 0;
        }
        return false;
    }

    const Array2D<int>& m_values;
    Array2D<unsigned char> m_used; // not bool: Array2D hands out references
    Chain m_path;
    int m_value = 0;
    int m_steps = 0;
};

// The tiles that can start a chain (their group is as large as their value), highest value
// first, then in column-major order.
std::vector<glm::ivec2> starts(const Array2D<int>& values) {
    // A large enough group is necessary but not sufficient: five 5s placed as an X are one group,
    // yet no path visits all of them.
    const Array2D<int> sizes = ChainFinder::groupSizes(values);
    std::vector<glm::ivec2> cells;
    for (int x = 0; x < values.width(); ++x)
        for (int y = 0; y < values.height(); ++y)
            if (values(x, y) >= 1 && sizes(x, y) >= values(x, y))
                cells.push_back({x, y});
    std::stable_sort(cells.begin(), cells.end(), [&](glm::ivec2 a, glm::ivec2 b) {
        return values(a.x, a.y) > values(b.x, b.y);
    });
    return cells;
}

} // namespace

Chain ChainFinder::bestChain(const Array2D<int>& values) {
    Search search(values);
    // starts puts high values first, so the first hit has the highest value for which a chain is
    // found.
    for (const glm::ivec2 start : starts(values))
        if (search.from(start))
            return search.path();
    return {};
}

std::vector<Chain> ChainFinder::chains(const Array2D<int>& values) {
    Search search(values);
    std::vector<Chain> found;
    // The search begins at the cell where the chain is to end and the path is then reversed, so
    // each chain found merges into a different tile.
    for (const glm::ivec2 end : starts(values))
        if (search.from(end))
            found.emplace_back(search.path().rbegin(), search.path().rend());
    return found;
}

Array2D<int> ChainFinder::groupSizes(const Array2D<int>& values) {
    Array2D<int> sizes(values.width(), values.height(), 0);
    std::vector<glm::ivec2> group;
    for (int x = 0; x < values.width(); ++x)
        for (int y = 0; y < values.height(); ++y) {
            if (sizes(x, y) != 0 || values(x, y) < 1)
                continue;
            group.assign(1, {x, y});
            // -1 marks a cell as queued, since the group's size is known only once the group is
            // complete.
            sizes(x, y) = -1;
            // group is also the queue and grows during the walk, hence the index: push_back may
            // invalidate iterators.
            for (std::size_t i = 0; i < group.size(); ++i)
                for (const glm::ivec2 offset : kNeighbours) {
                    const glm::ivec2 next = group[i] + offset;
                    if (values.contains(next.x, next.y) && sizes(next.x, next.y) == 0 &&
                        values(next.x, next.y) == values(x, y)) {
                        sizes(next.x, next.y) = -1;
                        group.push_back(next);
                    }
                }
            for (const glm::ivec2 cell : group)
                sizes(cell.x, cell.y) = static_cast<int>(group.size());
        }
    return sizes;
}
