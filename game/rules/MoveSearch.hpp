#pragma once

#include "game/rules/Board.hpp"
#include "game/rules/GroupGraph.hpp"
#include "game/rules/PathBound.hpp"

#include <cstdint>
#include <vector>

// Answers whether a chain that a release would accept can be drawn on a board (Board's rule):
// v tiles of value v, each one of the eight neighbours of the one before, each tile once.
//
// A chain lies inside one group (the tiles of one value that hang together), so each group is
// asked on its own, in three steps, cheapest first, and every group's first two steps come
// before any group's third:
//   1. bounds: a group with fewer tiles than its value, or whose blocks admit no path that long
//      (PathBound), holds no chain;
//   2. a quick try: a path grown from a few ends, the next tile always the one with the fewest
//      ways on, finds the chain of nearly every group that holds one;
//   3. the full search: every path from every tile, each step taken back once it is done, and a
//      path dropped as soon as the blocks that its end can still reach hold too few tiles.
// Steps 2 and 3 never step off into a dead end (tiles that hang on by one neighbour, peeled off
// again and again) too short to finish the chain in; its length is known without looking.
// The search is exact. It does a bounded amount of work per board (Budget, counted, not timed,
// so that an answer does not depend on the machine's load): a crafted board that would need
// more is answered Undecided, which the game takes as "a move may exist".
class MoveSearch {
public:
    enum class Answer { No, Yes, Undecided };

    // Work per board at most, counted in neighbours looked at (a measured cell counts as a
    // few): about 11 ms on the boards that spend it all (docs/benchmarks.md).
    static constexpr std::int64_t Budget = 3'000'000;

    [[nodiscard]] Answer Search(const Board& board);
    // Search's answer, Undecided taken as a move: a game is never lost without proof.
    [[nodiscard]] bool Exists(const Board& board) { return Search(board) != Answer::No; }
    // After Yes: the chain found, in drawing order.
    [[nodiscard]] const Board::Chain& Found() const { return m_found; }
    // The work the last Search did, in the units of Budget.
    [[nodiscard]] std::int64_t Work() const { return m_work; }

private:
    // One tile of the path being grown and the neighbours still to try after it, best first.
    struct Step {
        int node = 0;
        int next = 0;
        int count = 0;
        int tries[8] = {};
    };

    // Steps 1 and 2 for the group of graph: No, Yes, or Undecided for "needs the full search".
    [[nodiscard]] Answer quickAnswer();
    // Step 3: from every start, until the budget runs out.
    [[nodiscard]] Answer fullSearch();
    // Grows paths from start: with measure, every path whose end can reach too few tiles is
    // dropped (the full search); without, at most stepLimit steps are taken (the quick try).
    [[nodiscard]] bool pathFrom(int start, bool measure, std::int64_t stepLimit);
    // Pushes node onto the path with its untried neighbours, fewest ways on first.
    void push(int node);
    void pop();
    [[nodiscard]] bool canGrow(int end);
    // The group's nodes, fewest neighbours first (ends of long paths are found there).
    void orderStarts();
    // Peels the group's dead ends: tiles that hang on by one neighbour, again and again. Each
    // peeled tile gets the neighbour it hangs on (m_hangsOn) and the longest way onward from it
    // away from there (m_deadEnd): a path that steps off onto it can go no farther than that.
    void findDeadEnds();
    void keepFound();
    [[nodiscard]] bool spent() const { return m_work >= Budget; }

    GroupGraph m_graph;
    PathBound m_bound;
    std::vector<unsigned char> m_seen;   // by Board::index: cells of the groups built so far
    std::vector<unsigned char> m_onPath; // by node
    std::vector<Step> m_path;
    std::vector<int> m_starts;
    std::vector<int> m_hangsOn; // by node: the neighbour a peeled node hangs on, else -1
    std::vector<int> m_deadEnd; // by node: tiles a path can add past a peeled node
    std::vector<int> m_peelDegree, m_peelQueue;
    std::vector<Board::Cell> m_hard; // a cell of each group that needs the full search
    Board::Chain m_found;
    std::int64_t m_work = 0;
};
