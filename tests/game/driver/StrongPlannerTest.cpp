#include "game/driver/StrongPlanner.hpp"
#include "game/rules/ChainFinder.hpp"

#include "tests/support/BoardRows.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(StrongPlannerTest, PlaysTheMergeThatLeavesAChainOverTheOneThatEndsTheGame) {
    // Each board holds one pair of 2s, so two candidates: the pair merged into either tile.
    // Merged into the first candidate's end, no chain is left whatever drops in; merged into the
    // other, one is. Every new tile is a 9 (a chain of 9s needs all nine cells).
    struct Case {
        const char* name;
        std::vector<std::vector<int>> rows;
        int depth;
        glm::ivec2 end; // where the chain to play ends
    } cases[] = {
        // Into (1, 0) the 3 joins the 3s on the right: four of them. A 10 is on the board
        // already, so the 10 that every future holds wins nothing.
        {"a 10 on the board", {{4, 4, 3}, {3, 4, 3}, {2, 2, 10}}, 3, {1, 0}},
        // With no greedy move after the candidate, the board it leaves is still tested for a
        // loss (the dead one scores higher by its tiles alone).
        {"no move after the candidate", {{4, 4, 4}, {2, 2, 3}, {3, 5, 4}}, 0, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Board values = BoardRows::board(c.rows);
        ASSERT_EQ(ChainFinder::chains(values).size(), 2u);
        StrongPlanner planner({9, 10}, 1, {.samples = 4, .depth = c.depth});
        const Board::Chain chain = planner.choose(values);
        ASSERT_EQ(chain.size(), 2u);
        EXPECT_EQ(chain.back(), c.end);
    }
}

} // namespace
