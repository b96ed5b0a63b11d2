#pragma once

#include <cstdint>
#include <span>
#include <vector>

class GroupGraph;

// Upper bounds on how long a path can be in part of a group, from the group's blocks: the
// parts that hang together without any single cell (a cell whose loss cuts the rest apart is
// a cut cell). A path enters and leaves a block through different cells, never twice, so the
// blocks it runs through lie on one line of the tree that the blocks and cut cells form; it
// holds at most their cells. One walk over the part finds the blocks (in linear time).
class PathBound {
public:
    struct Result {
        int fromRoot = 0; // the most cells a path from the root can add to it
        int anywhere = 0; // the most cells a path anywhere in the part can hold
        int cells = 0;    // cells in the part, the root with them
    };

    // The part is root with every cell it reaches through cells that blocked (by node) does not
    // mark; root itself may be marked (it ends the path being grown).
    [[nodiscard]] Result measure(const GroupGraph& graph, int root,
                                 std::span<const unsigned char> blocked);

private:
    struct Visit {
        int node = 0;
        int tried = 0;
    };

    void enter(int node);
    // The block that node's subtree closes with its parent: the cells above node on m_open.
    void closeBlock(int node, int parent, Result& result);

    // Per node, valid where m_stamp equals m_pass: the visit order, the earliest visit the node
    // reaches without its parent, and the two most cells a path entering at the node can add
    // through different blocks below it.
    std::vector<std::uint32_t> m_stamp;
    std::vector<int> m_visit, m_low, m_best, m_second;
    std::vector<int> m_open;
    std::vector<Visit> m_walk;
    std::uint32_t m_pass = 0;
    int m_visits = 0;
};
