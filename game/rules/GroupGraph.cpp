/*
 * Collects the group of a start tile breadth first, numbering cells as they are found, then stores
 * their neighbour lists end to end in m_links.
 */
#include "game/rules/GroupGraph.hpp"

void GroupGraph::build(const Board& board, Board::Cell start, std::vector<unsigned char>& seen) {
    m_value = board.value(start);
    // Only added entries get -1 here; the others rely on the reset that ends each build.
    m_node.resize(seen.size(), -1);
    m_cells.assign(1, start);
    seen[board.index(start)] = 1;
    m_node[board.index(start)] = 0;
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        for (const Board::Cell offset : Board::Around) {
            const Board::Cell next = m_cells[i] + offset;
            if (board.holds(next, m_value) && !seen[board.index(next)]) {
                seen[board.index(next)] = 1;
                m_node[board.index(next)] = static_cast<int>(m_cells.size());
                m_cells.push_back(next);
            }
        }
    // Holds one entry more than there are nodes, so the last list has an end too: lists of 1, 2
    // and 1 links give 0, 1, 3, 4.
    m_first.assign(1, 0);
    m_links.clear();
    for (const Board::Cell cell : m_cells) {
        for (const Board::Cell offset : Board::Around)
            if (const Board::Cell next = cell + offset; board.holds(next, m_value))
                m_links.push_back(m_node[board.index(next)]);
        m_first.push_back(m_links.size());
    }
    // Left as it was found: -1 everywhere, for the next group.
    for (const Board::Cell cell : m_cells)
        m_node[board.index(cell)] = -1;
}
