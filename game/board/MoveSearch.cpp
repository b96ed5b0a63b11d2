#include "game/board/MoveSearch.hpp"

void MoveSearch::begin(int width, int height) {
    for (Marks* marks : {&m_grouped, &m_onPath, &m_reached})
        marks->fit(width, height);
    if (m_regionIndex.width() != width || m_regionIndex.height() != height)
        m_regionIndex = Array2D<int>(width, height, 0);
    m_grouped.nextPass();
}

int MoveSearch::longestPathBound() {
    // Splits the region into its parts that hang together without any single cell (a depth-
    // first walk that finds the cells whose removal cuts the region) and adds up, from the
    // path's end outward, the largest parts one behind another.
    const std::size_t n = m_region.size();
    for (std::size_t i = 0; i < n; ++i)
        m_regionIndex(m_region[i].x, m_region[i].y) = static_cast<int>(i);
    m_visit.assign(n, -1);
    m_low.assign(n, 0);
    m_beyond.assign(n, 0);
    m_open.clear();
    m_walk.clear();
    int visits = 0;
    const auto enter = [&](int cell) {
        m_visit[static_cast<std::size_t>(cell)] = m_low[static_cast<std::size_t>(cell)] = visits++;
        m_open.push_back(cell);
        m_walk.push_back(Visit{cell});
    };
    enter(0);
    while (!m_walk.empty()) {
        Visit& top = m_walk.back();
        const auto v = static_cast<std::size_t>(top.cell);
        if (top.tried < static_cast<int>(std::size(kAround))) {
            const glm::ivec2 next = m_region[v] + kAround[top.tried++];
            if (!m_reached.contains(next) || !m_reached.marked(next))
                continue;
            const int w = m_regionIndex(next.x, next.y);
            if (m_visit[static_cast<std::size_t>(w)] < 0)
                enter(w);
            else
                m_low[v] = std::min(m_low[v], m_visit[static_cast<std::size_t>(w)]);
            continue;
        }
        m_walk.pop_back();
        if (m_walk.empty())
            break;
        const auto parent = static_cast<std::size_t>(m_walk.back().cell);
        m_low[parent] = std::min(m_low[parent], m_low[v]);
        if (m_low[v] < m_visit[parent])
            continue;
        // parent cuts off a part: the cells above v on the open list. A path that enters it
        // at parent covers at most all of them and then goes on past one of them.
        int cells = 0, beyond = 0;
        std::size_t u = 0;
        do {
            u = static_cast<std::size_t>(m_open.back());
            m_open.pop_back();
            ++cells;
            beyond = std::max(beyond, m_beyond[u]);
        } while (u != v);
        m_beyond[parent] = std::max(m_beyond[parent], cells + beyond);
    }
    return m_beyond[0];
}

bool MoveSearch::Marks::contains(glm::ivec2 cell) const {
    return m_cells.contains(cell.x, cell.y);
}

void MoveSearch::Marks::fit(int width, int height) {
    if (m_cells.width() != width || m_cells.height() != height) {
        m_cells = Array2D<std::uint32_t>(width, height, 0);
        m_pass = 0;
    }
}

void MoveSearch::Marks::nextPass() {
    if (++m_pass == 0) { // wrapped: marks of an old pass would read as current
        m_cells = Array2D<std::uint32_t>(m_cells.width(), m_cells.height(), 0);
        m_pass = 1;
    }
}
