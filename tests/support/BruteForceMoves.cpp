/*
 * Depth-first search with backtracking for a path of v touching tiles that all have value v.
 * findChain() builds one Search and tries the cells in turn as the start; from() rules out values
 * below 1 and groups that are too small, then extend() grows m_path one tile at a time and marks
 * its tiles in m_used. A failed attempt leaves m_used all false again, which is what lets one
 * Search serve start after start.
 */
#include "tests/support/BruteForceMoves.hpp"

#include <array>

namespace {

constexpr std::array<glm::ivec2, 8> kNeighbours = {
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

class Search {
public:
    // The height comes from the first column and is used for all of them, so the columns must be
    // equally long. The board is held by reference and must outlive the search.
    explicit Search(const BruteForceMoves::Board& board)
        : m_board(board), m_width(static_cast<int>(board.size())),
          m_height(board.empty() ? 0 : static_cast<int>(board.front().size())),
          m_used(static_cast<std::size_t>(m_width * m_height), false) {}

    [[nodiscard]] int cells() const { return m_width * m_height; }
    // The inverse of index(): with a height of 5, cell 7 is (1, 2), and 1 * 5 + 2 gives 7 again.
    [[nodiscard]] glm::ivec2 cell(int index) const { return {index / m_height, index % m_height}; }

    std::optional<std::vector<glm::ivec2>> from(glm::ivec2 start) {
        const std::optional<int> value = at(start);
        if (!value || *value < 1 || groupSize(start, *value) < *value)
            return std::nullopt;
        m_path.assign(1, start);
        if (extend(*value))
            return m_path;
        return std::nullopt;
    }

private:
    [[nodiscard]] std::optional<int> at(glm::ivec2 c) const {
        if (c.x < 0 || c.y < 0 || c.x >= m_width || c.y >= m_height)
            return std::nullopt;
        return m_board[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)];
    }
    [[nodiscard]] std::size_t index(glm::ivec2 c) const {
        return static_cast<std::size_t>(c.x * m_height + c.y);
    }

    // Tiles of the value connected to start through neighbours of that value, counted up to
    // value (enough to know whether a chain can fit).
    int groupSize(glm::ivec2 start, int value) {
        std::vector<bool> seen(m_used.size(), false);
        std::vector<glm::ivec2> open{start};
        seen[index(start)] = true;
        int size = 0;
        while (!open.empty() && size < value) {
            const glm::ivec2 c = open.back();
            open.pop_back();
            ++size;
            // Outside the board at() gives none, which equals no value, so index() is reached only
            // for cells on the board.
            for (const glm::ivec2 d : kNeighbours)
                if (at(c + d) == value && !seen[index(c + d)]) {
                    seen[index(c + d)] = true;
                    open.push_back(c + d);
                }
        }
        return size;
    }

    bool extend(int value) {
        if (static_cast<int>(m_path.size()) == value)
            return true;
        const glm::ivec2 last = m_path.back();
        m_used[index(last)] = true;
        for (const glm::ivec2 d : kNeighbours) {
            const glm::ivec2 next = last + d;
            if (at(next) != value || m_used[index(next)])
                continue;
            m_path.push_back(next);
            if (extend(value))
                return true;
            m_path.pop_back();
        }
        // Every branch from this tile failed. It is freed because a path that reaches it by
        // another way may still need it.
        m_used[index(last)] = false;
        return false;
    }

    const BruteForceMoves::Board& m_board;
    int m_width;
    int m_height;
    std::vector<bool> m_used;
    std::vector<glm::ivec2> m_path;
};

} // namespace

std::optional<std::vector<glm::ivec2>> BruteForceMoves::findChain(const Board& board, int first) {
    Search search(board);
    const int cells = search.cells();
    // With 20 cells and first 18 the order is 18, 19, 0, 1 and so on. An empty board has no cells,
    // so the modulo by zero is never reached.
    for (int i = 0; i < cells; ++i)
        if (auto chain = search.from(search.cell((first + i) % cells)))
            return chain;
    return std::nullopt;
}
