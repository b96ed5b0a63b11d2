#include "game/rules/PathBound.hpp"

#include "game/rules/GroupGraph.hpp"

#include <algorithm>

PathBound::Result PathBound::measure(const GroupGraph& graph, int root,
                                     std::span<const unsigned char> blocked) {
    const auto n = static_cast<std::size_t>(graph.size());
    if (m_stamp.size() < n) {
        m_stamp.resize(n, 0);
        for (std::vector<int>* scratch : {&m_visit, &m_low, &m_best, &m_second})
            scratch->resize(n);
    }
    if (++m_pass == 0) { // wrapped: an old pass's stamps would read as current
        std::fill(m_stamp.begin(), m_stamp.end(), 0u);
        m_pass = 1;
    }
    m_open.clear();
    m_walk.clear();
    m_visits = 0;
    Result result;
    enter(root);
    while (!m_walk.empty()) {
        Visit& top = m_walk.back();
        const std::span<const int> around = graph.around(top.node);
        if (top.tried < static_cast<int>(around.size())) {
            const int next = around[static_cast<std::size_t>(top.tried++)];
            const auto w = static_cast<std::size_t>(next);
            if (m_stamp[w] == m_pass) {
                const auto v = static_cast<std::size_t>(top.node);
                m_low[v] = std::min(m_low[v], m_visit[w]);
            } else if (!blocked[w]) {
                enter(next);
            }
            continue;
        }
        const int node = top.node;
        m_walk.pop_back();
        if (m_walk.empty())
            break;
        const int parent = m_walk.back().node;
        const auto p = static_cast<std::size_t>(parent);
        m_low[p] = std::min(m_low[p], m_low[static_cast<std::size_t>(node)]);
        if (m_low[static_cast<std::size_t>(node)] >= m_visit[p])
            closeBlock(node, parent, result);
    }
    // Every other cell was weighed as it left the open list; a path may also pass the root.
    const auto r = static_cast<std::size_t>(root);
    result.fromRoot = m_best[r];
    result.anywhere = std::max(result.anywhere, 1 + m_best[r] + m_second[r]);
    result.cells = m_visits;
    return result;
}

void PathBound::enter(int node) {
    const auto v = static_cast<std::size_t>(node);
    m_stamp[v] = m_pass;
    m_visit[v] = m_low[v] = m_visits++;
    m_best[v] = m_second[v] = 0;
    m_open.push_back(node);
    m_walk.push_back(Visit{node});
}

void PathBound::closeBlock(int node, int parent, Result& result) {
    // The block is parent and the cells popped here. A path through it leaves by at most two of
    // them (into the blocks below each), or comes from parent and leaves by one.
    int cells = 0, first = 0, second = 0;
    int member = 0;
    do {
        member = m_open.back();
        m_open.pop_back();
        ++cells;
        const int beyond = m_best[static_cast<std::size_t>(member)];
        if (beyond > first) {
            second = first;
            first = beyond;
        } else if (beyond > second) {
            second = beyond;
        }
        const auto m = static_cast<std::size_t>(member);
        result.anywhere = std::max(result.anywhere, 1 + m_best[m] + m_second[m]);
    } while (member != node);
    result.anywhere = std::max(result.anywhere, cells + 1 + first + second);
    // Entered at parent, the path can add the block's other cells and what lies past one.
    const auto p = static_cast<std::size_t>(parent);
    const int branch = cells + first;
    if (branch > m_best[p]) {
        m_second[p] = m_best[p];
        m_best[p] = branch;
    } else if (branch > m_second[p]) {
        m_second[p] = branch;
    }
}
