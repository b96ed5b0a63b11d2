#include "game/rules/MoveSearch.hpp"

#include <algorithm>

namespace {

// The quick try grows paths from this many of a group's ends, each for at most this many steps
// per tile of the chain (and a few more).
constexpr int kQuickStarts = 4;
constexpr std::int64_t kQuickStepsPerTile = 2;
constexpr std::int64_t kQuickExtraSteps = 64;
// A measured cell costs about as much as this many neighbours looked at on a step.
constexpr std::int64_t kMeasuredCellWork = 4;

} // namespace

MoveSearch::Answer MoveSearch::Search(const Board& board) {
    m_work = 0;
    m_found.clear();
    m_hard.clear();
    m_seen.assign(
        static_cast<std::size_t>(board.width()) * static_cast<std::size_t>(board.height()), 0);
    for (int x = 0; x < board.width(); ++x)
        for (int y = 0; y < board.height(); ++y) {
            const std::optional<int> tile = board.tile({x, y});
            if (!tile || *tile < 1 || m_seen[board.index({x, y})])
                continue;
            if (*tile == 1) {
                m_found.assign(1, {x, y});
                return Answer::Yes;
            }
            m_graph.build(board, {x, y}, m_seen);
            const Answer answer = quickAnswer();
            if (answer == Answer::Yes)
                return Answer::Yes;
            if (answer == Answer::Undecided)
                m_hard.push_back({x, y});
        }
    // The groups are built again, one at a time, from the same marks cleared.
    std::fill(m_seen.begin(), m_seen.end(), 0);
    bool undecided = false;
    for (const Board::Cell cell : m_hard) {
        m_graph.build(board, cell, m_seen);
        const Answer answer = fullSearch();
        if (answer == Answer::Yes)
            return Answer::Yes;
        undecided = undecided || answer == Answer::Undecided;
    }
    return undecided ? Answer::Undecided : Answer::No;
}

MoveSearch::Answer MoveSearch::quickAnswer() {
    const int value = m_graph.value();
    if (m_graph.size() < value)
        return Answer::No;
    m_onPath.assign(static_cast<std::size_t>(m_graph.size()), 0);
    // Every group is measured, however much work the board has taken: a No stays cheap.
    const PathBound::Result whole = m_bound.measure(m_graph, 0, m_onPath);
    m_work += kMeasuredCellWork * whole.cells;
    if (whole.anywhere < value)
        return Answer::No;
    findDeadEnds();
    orderStarts();
    const std::int64_t steps = kQuickStepsPerTile * value + kQuickExtraSteps;
    const int starts = std::min(kQuickStarts, m_graph.size());
    for (int i = 0; i < starts && !spent(); ++i)
        if (pathFrom(m_starts[static_cast<std::size_t>(i)], false, steps))
            return Answer::Yes;
    return Answer::Undecided;
}

MoveSearch::Answer MoveSearch::fullSearch() {
    m_onPath.assign(static_cast<std::size_t>(m_graph.size()), 0);
    findDeadEnds();
    orderStarts();
    for (const int start : m_starts) {
        if (spent())
            return Answer::Undecided;
        if (pathFrom(start, true, Budget))
            return Answer::Yes;
    }
    return spent() ? Answer::Undecided : Answer::No;
}

bool MoveSearch::pathFrom(int start, bool measure, std::int64_t stepLimit) {
    const auto length = static_cast<std::size_t>(m_graph.value());
    m_path.clear();
    push(start);
    if (measure && !canGrow(start))
        pop();
    for (std::int64_t steps = 0; !m_path.empty();) {
        if (spent() || steps == stepLimit)
            break;
        Step& last = m_path.back();
        if (last.next == last.count) {
            pop();
            continue;
        }
        const int node = last.tries[last.next++];
        ++steps;
        push(node);
        if (m_path.size() == length) {
            keepFound();
            return true;
        }
        if (measure && !canGrow(node))
            pop();
    }
    while (!m_path.empty())
        pop();
    return false;
}

void MoveSearch::push(int node) {
    const auto onPath = [&](int n) { return m_onPath[static_cast<std::size_t>(n)] != 0; };
    m_onPath[static_cast<std::size_t>(node)] = 1;
    Step step{node};
    int waysOn[8] = {};
    // Tiles the path holds once it has stepped on to next.
    const int reached = static_cast<int>(m_path.size()) + 2;
    for (const int next : m_graph.around(node)) {
        if (onPath(next))
            continue;
        const auto n = static_cast<std::size_t>(next);
        if (m_hangsOn[n] == node && reached + m_deadEnd[n] < m_graph.value())
            continue; // a dead end too short to finish the chain in

        const std::span<const int> around = m_graph.around(next);
        const int ways = static_cast<int>(
            std::count_if(around.begin(), around.end(), [&](int n) { return !onPath(n); }));
        // Fewest ways on first, ties in the order of the neighbours.
        int i = step.count++;
        for (; i > 0 && waysOn[i - 1] > ways; --i) {
            waysOn[i] = waysOn[i - 1];
            step.tries[i] = step.tries[i - 1];
        }
        waysOn[i] = ways;
        step.tries[i] = next;
        m_work += static_cast<std::int64_t>(around.size());
    }
    m_work += 1;
    m_path.push_back(step);
}

void MoveSearch::pop() {
    m_onPath[static_cast<std::size_t>(m_path.back().node)] = 0;
    m_path.pop_back();
}

bool MoveSearch::canGrow(int end) {
    const int needed = m_graph.value() - static_cast<int>(m_path.size());
    const PathBound::Result part = m_bound.measure(m_graph, end, m_onPath);
    m_work += kMeasuredCellWork * part.cells;
    return part.fromRoot >= needed;
}

void MoveSearch::orderStarts() {
    // By the number of neighbours (0 to 8), in node order within each.
    std::vector<int>& starts = m_starts;
    starts.resize(static_cast<std::size_t>(m_graph.size()));
    int counts[10] = {};
    for (int node = 0; node < m_graph.size(); ++node)
        ++counts[m_graph.degree(node) + 1];
    for (int d = 1; d < 10; ++d)
        counts[d] += counts[d - 1];
    for (int node = 0; node < m_graph.size(); ++node)
        starts[static_cast<std::size_t>(counts[m_graph.degree(node)]++)] = node;
}

void MoveSearch::findDeadEnds() {
    const auto n = static_cast<std::size_t>(m_graph.size());
    m_hangsOn.assign(n, -1);
    m_deadEnd.assign(n, 0);
    m_peelDegree.resize(n);
    m_peelQueue.clear();
    for (int node = 0; node < m_graph.size(); ++node) {
        m_peelDegree[static_cast<std::size_t>(node)] = m_graph.degree(node);
        if (m_graph.degree(node) == 1)
            m_peelQueue.push_back(node);
    }
    // A peeled node has degree -1; the last node of a group that is all dead ends stays.
    for (std::size_t i = 0; i < m_peelQueue.size(); ++i) {
        const int node = m_peelQueue[i];
        const auto v = static_cast<std::size_t>(node);
        if (m_peelDegree[v] != 1)
            continue;
        m_peelDegree[v] = -1;
        for (const int next : m_graph.around(node)) {
            const auto w = static_cast<std::size_t>(next);
            if (m_peelDegree[w] < 0)
                continue;
            m_hangsOn[v] = next;
            m_deadEnd[w] = std::max(m_deadEnd[w], m_deadEnd[v] + 1);
            if (--m_peelDegree[w] == 1)
                m_peelQueue.push_back(next);
        }
    }
    m_work += static_cast<std::int64_t>(n);
}

void MoveSearch::keepFound() {
    m_found.clear();
    for (const Step& step : m_path)
        m_found.push_back(m_graph.cell(step.node));
}
