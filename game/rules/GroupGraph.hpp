#pragma once

#include "game/rules/Board.hpp"

#include <span>
#include <vector>

// One group of a board as a graph: the tiles of one value that hang together through their
// eight neighbours, numbered 0 to size() - 1, each with the list of its neighbours in the group.
// A chain lies inside one group, so the move search looks at one group at a time.
class GroupGraph {
public:
    // Makes the graph start's group (start holds a tile). seen (by Board::index, as large as the
    // board) gets every cell of the group marked, so that a caller walking the board builds
    // each group once.
    void build(const Board& board, Board::Cell start, std::vector<unsigned char>& seen);

    [[nodiscard]] int size() const { return static_cast<int>(m_cells.size()); }
    [[nodiscard]] int value() const { return m_value; }
    [[nodiscard]] Board::Cell cell(int node) const {
        return m_cells[static_cast<std::size_t>(node)];
    }
    [[nodiscard]] std::span<const int> around(int node) const {
        const auto n = static_cast<std::size_t>(node);
        return {m_links.data() + m_first[n], m_links.data() + m_first[n + 1]};
    }
    [[nodiscard]] int degree(int node) const { return static_cast<int>(around(node).size()); }

private:
    int m_value = 0;
    std::vector<Board::Cell> m_cells;
    std::vector<std::size_t> m_first; // node's neighbours are m_links[m_first[node] ..
    std::vector<int> m_links;         // .. m_first[node + 1])
    std::vector<int> m_node;          // by Board::index: the cell's node, -1 outside the group
};
