#include "game/rules/ChainFinder.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Cell = Board::Cell;
using Chain = ChainFinder::Chain;

class Search {
public:
    explicit Search(const Board& board)
        : m_board(board),
          m_used(static_cast<std::size_t>(board.width()) * static_cast<std::size_t>(board.height()),
                 0) {}

    // A chain of its value's length starting at start, or false.
    bool from(Cell start) {
        m_value = m_board.value(start);
        m_steps = 0;
        m_path.assign(1, start);
        m_used[m_board.index(start)] = 1;
        const bool found = extend();
        for (const Cell cell : m_path)
            m_used[m_board.index(cell)] = 0;
        return found;
    }

    [[nodiscard]] const Chain& path() const { return m_path; }

private:
    [[nodiscard]] bool free(Cell cell) const {
        return m_board.holds(cell, m_value) && !m_used[m_board.index(cell)];
    }

    [[nodiscard]] int onward(Cell cell) const {
        return static_cast<int>(std::count_if(Board::Around.begin(), Board::Around.end(),
                                              [&](Cell o) { return free(cell + o); }));
    }

    bool extend() {
        if (static_cast<int>(m_path.size()) == m_value)
            return true;
        if (++m_steps > ChainFinder::MaxStepsPerStart)
            return false;
        // The neighbour with the fewest free neighbours of its own first: a long path through a
        // large group is then found without backtracking, as a knight's tour is.
        std::array<std::pair<int, Cell>, 8> next{};
        int count = 0;
        for (const Cell offset : Board::Around)
            if (const Cell cell = m_path.back() + offset; free(cell))
                next[static_cast<std::size_t>(count++)] = {onward(cell), cell};
        std::stable_sort(next.begin(), next.begin() + count,
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (int i = 0; i < count; ++i) {
            const Cell cell = next[static_cast<std::size_t>(i)].second;
            m_used[m_board.index(cell)] = 1;
            m_path.push_back(cell);
            if (extend())
                return true;
            m_path.pop_back();
            m_used[m_board.index(cell)] = 0;
        }
        return false;
    }

    const Board& m_board;
    std::vector<unsigned char> m_used; // by Board::index
    Chain m_path;
    int m_value = 0;
    int m_steps = 0;
};

// The tiles that can start a chain (their group is as large as their value), highest value
// first, then in column-major order.
std::vector<Cell> starts(const Board& board) {
    const std::vector<int> sizes = board.groupSizes();
    std::vector<Cell> cells;
    for (int x = 0; x < board.width(); ++x)
        for (int y = 0; y < board.height(); ++y)
            if (const int value = board.value({x, y});
                value >= 1 && sizes[board.index({x, y})] >= value)
                cells.push_back({x, y});
    std::stable_sort(cells.begin(), cells.end(),
                     [&](Cell a, Cell b) { return board.value(a) > board.value(b); });
    return cells;
}

// The search's path from the tile, reversed so that the tile rises.
Chain endingOn(Search& search, Cell end) {
    if (!search.from(end))
        return {};
    return Chain(search.path().rbegin(), search.path().rend());
}

} // namespace

Chain ChainFinder::bestChain(const Board& board) {
    Search search(board);
    for (const Cell start : starts(board))
        if (search.from(start))
            return search.path();
    return {};
}

std::vector<Chain> ChainFinder::chains(const Board& board) {
    Search search(board);
    std::vector<Chain> found;
    for (const Cell end : starts(board))
        if (Chain chain = endingOn(search, end); !chain.empty())
            found.push_back(std::move(chain));
    return found;
}

Chain ChainFinder::chainEndingOn(const Board& board, Board::Cell cell) {
    const std::vector<int> sizes = board.groupSizes();
    const int value = board.contains(cell) ? board.value(cell) : 0;
    if (value < 1 || sizes[board.index(cell)] < value)
        return {};
    Search search(board);
    return endingOn(search, cell);
}
