/*
 * Finds one acceptable chain by depth-first search with backtracking. findChain offers the cells
 * as starts in turn; from rejects a start whose group of connected equal tiles is too small, and
 * extend then grows the path a cell at a time until the board accepts it. from and extend share
 * m_path, which is reset for each start and holds the answer on success.
 */
#include "tests/support/BruteForceMoves.hpp"

#include <array>

namespace {

using Cell = Board::Cell;

// The order in which the next cell is tried: right, left, up, down, then the diagonals.
constexpr std::array<Cell, 8> kNeighbours = {
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

class Search {
public:
    explicit Search(const Board& board) : m_board(board) {}

    [[nodiscard]] int cells() const { return m_board.width() * m_board.height(); }
    // On a board 5 high, index 7 is x = 7 / 5 = 1, y = 7 % 5 = 2. A height of 0 never divides
    // here, since findChain asks for no cell of an empty board.
    [[nodiscard]] Cell cell(int index) const {
        return {index / m_board.height(), index % m_board.height()};
    }

    std::optional<Board::Chain> from(Cell start) {
        const std::optional<int> value = m_board.tile(start);
        if (!value || *value < 1 || groupSize(start, *value) < *value)
            return std::nullopt;
        m_path.assign(1, start);
        if (extend())
            return m_path;
        return std::nullopt;
    }

private:
    // Tiles of the value connected to start through neighbours of that value, counted up to
    // value (enough to know whether a chain can fit).
    int groupSize(Cell start, int value) const {
        std::vector<bool> seen(static_cast<std::size_t>(cells()), false);
        std::vector<Cell> open{start};
        // Marked when put on the stack, not when taken off, so a tile reached from two neighbours
        // counts once.
        seen[m_board.index(start)] = true;
        int size = 0;
        while (!open.empty() && size < value) {
            const Cell c = open.back();
            open.pop_back();
            ++size;
            for (const Cell d : kNeighbours)
                if (m_board.holds(c + d, value) && !seen[m_board.index(c + d)]) {
                    seen[m_board.index(c + d)] = true;
                    open.push_back(c + d);
                }
        }
        return size;
    }

    bool extend() {
        if (m_board.accepts(m_path))
            return true;
        const Cell last = m_path.back();
        for (const Cell d : kNeighbours) {
            const Cell next = last + d;
            if (m_board.next(m_path, next) != Board::Step::Extends)
                continue;
            m_path.push_back(next);
            if (extend())
                return true;
            // Taken back before the next neighbour is tried, so a failed branch leaves the path as
            // it found it.
            m_path.pop_back();
        }
        return false;
    }

    const Board& m_board;
    Board::Chain m_path;
};

} // namespace

std::optional<Board::Chain> BruteForceMoves::findChain(const Board& board, int first) {
    Search search(board);
    const int cells = search.cells();
    for (int i = 0; i < cells; ++i)
        if (auto chain = search.from(search.cell((first + i) % cells)))
            return chain;
    return std::nullopt;
}
