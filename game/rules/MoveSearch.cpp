#include "game/rules/MoveSearch.hpp"

void MoveSearch::begin(const Board& board) {
    m_board = &board;
    for (Marks* marks : {&m_grouped, &m_onPath, &m_reached})
        marks->fit(board);
    m_regionIndex.resize(static_cast<std::size_t>(board.width()) *
                         static_cast<std::size_t>(board.height()));
    m_grouped.nextPass();
}

bool MoveSearch::Exists(const Board& board) {
    begin(board);
    for (int x = 0; x < board.width(); ++x)
        for (int y = 0; y < board.height(); ++y) {
            const std::optional<int> tile = board.tile({x, y});
            if (!tile || m_grouped.marked({x, y}))
                continue;
            const int value = *tile;
            if (value == 1)
                return true;
            if (value < 1)
                continue;
            collectGroup(board, {x, y}, value);
            if (static_cast<int>(m_group.size()) < value)
                continue;
            // Any three tiles that hang together hold a path through all three.
            if (value <= 3)
                return true;
            for (const glm::ivec2 start : m_group)
                if (chainFrom(board, start, value))
                    return true;
        }
    return false;
}

void MoveSearch::collectGroup(const Board& board, glm::ivec2 start, int value) {
    m_group.clear();
    m_stack.assign(1, start);
    m_grouped.mark(start);
    while (!m_stack.empty()) {
        const glm::ivec2 cell = m_stack.back();
        m_stack.pop_back();
        m_group.push_back(cell);
        for (const glm::ivec2 offset : kAround) {
            const glm::ivec2 next = cell + offset;
            if (board.holds(next, value) && !m_grouped.marked(next)) {
                m_grouped.mark(next);
                m_stack.push_back(next);
            }
        }
    }
}

bool MoveSearch::chainFrom(const Board& board, glm::ivec2 start, int value) {
    m_onPath.nextPass();
    m_onPath.mark(start);
    m_path.assign(1, Step{start});
    if (!canGrow(board, start, value))
        return false;
    while (!m_path.empty()) {
        Step& last = m_path.back();
        if (last.tried == static_cast<int>(std::size(kAround))) {
            m_onPath.unmark(last.cell);
            m_path.pop_back();
            continue;
        }
        const glm::ivec2 next = last.cell + kAround[last.tried++];
        if (!board.holds(next, value) || m_onPath.marked(next))
            continue;
        m_path.push_back(Step{next});
        if (static_cast<int>(m_path.size()) == value)
            return true;
        m_onPath.mark(next);
        if (!canGrow(board, next, value)) {
            m_onPath.unmark(next);
            m_path.pop_back();
        }
    }
    return false;
}

bool MoveSearch::canGrow(const Board& board, glm::ivec2 end, int value) {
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
            if (!board.holds(next, value) || m_onPath.marked(next) || m_reached.marked(next))
                continue;
            if (m_region.size() == limit)
                return true;
            m_reached.mark(next);
            m_region.push_back(next);
        }
    return static_cast<int>(m_region.size()) > needed && longestPathBound() >= needed;
}

int MoveSearch::longestPathBound() {
    // Splits the region into its parts that hang together without any single cell (a depth-
    // first walk that finds the cells whose removal cuts the region) and adds up, from the
    // path's end outward, the largest parts one behind another.
    const std::size_t n = m_region.size();
    for (std::size_t i = 0; i < n; ++i)
        m_regionIndex[m_board->index(m_region[i])] = static_cast<int>(i);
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
            const int w = m_regionIndex[m_board->index(next)];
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

void MoveSearch::Marks::fit(const Board& board) {
    const std::size_t cells =
        static_cast<std::size_t>(board.width()) * static_cast<std::size_t>(board.height());
    m_board = &board;
    if (m_cells.size() != cells) {
        m_cells.assign(cells, 0);
        m_pass = 0;
    }
}

void MoveSearch::Marks::nextPass() {
    if (++m_pass == 0) { // wrapped: marks of an old pass would read as current
        m_cells.assign(m_cells.size(), 0);
        m_pass = 1;
    }
}
