#include "game/rules/CasualChooser.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// A 4 x 4 board with the given tiles (x from the left, y from the bottom), the rest empty.
Board boardWith(const std::vector<std::pair<glm::ivec2, int>>& tiles) {
    Board board(4, 4);
    for (const auto& [cell, value] : tiles)
        board.set(cell, value);
    return board;
}

// Four 4s up the right column, whose 5 would stand alone; a pair of 2s whose 3 would join the
// two 3s beside it into a chain in hand.
const Board kGatherOrClimb = boardWith({{{3, 0}, 4},
                                        {{3, 1}, 4},
                                        {{3, 2}, 4},
                                        {{3, 3}, 4},
                                        {{0, 0}, 2},
                                        {{1, 0}, 2},
                                        {{1, 1}, 3},
                                        {{2, 1}, 3}});

TEST(CasualChooserTest, ChoosesByTheBoardOneMoveAhead) {
    struct Case {
        const char* name;
        Board board;
        int winning;
        int chainValue; // of the chain chosen; 0 for none
    } cases[] = {
        {"no chain on the board", boardWith({{{0, 0}, 2}, {{2, 2}, 2}}), 10, 0},
        {"the only chain", boardWith({{{0, 0}, 2}, {{1, 1}, 2}}), 10, 2},
        // The simple bot climbs with the 4s; the casual player sees the 3s gather.
        {"a chain that gathers beats a higher one that scatters", kGatherOrClimb, 10, 2},
        {"a chain that makes the winning tile is taken at once", kGatherOrClimb, 5, 4},
        {"with nothing to win the board decides", kGatherOrClimb, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Board::Chain chain = CasualChooser::choose(c.board, c.winning);
        if (c.chainValue == 0) {
            EXPECT_TRUE(chain.empty());
            continue;
        }
        ASSERT_FALSE(chain.empty());
        EXPECT_TRUE(c.board.accepts(chain)) << "a chain the release takes";
        EXPECT_EQ(c.board.value(chain.front()), c.chainValue);
    }
}

TEST(CasualChooserTest, TheScoreCountsTheMadeValueTheGroupsAndAMoveLeft) {
    // A lone 1 and nothing else: the 2 it makes stands alone (share 1/2: 2 * 1/4), and no chain
    // is left among the known tiles.
    const Board lone = boardWith({{{0, 0}, 1}});
    EXPECT_DOUBLE_EQ(CasualChooser::score(lone, {{0, 0}}), 0.5 + CasualChooser::MadeWeight * 2);
    // Beside another lone 1, the move leaves one: the bonus comes on top.
    const Board two = boardWith({{{0, 0}, 1}, {{3, 3}, 1}});
    EXPECT_DOUBLE_EQ(CasualChooser::score(two, {{0, 0}}), 0.5 + (1.0 + 3.0) +
                                                              CasualChooser::MadeWeight * 2 +
                                                              CasualChooser::MoveLeftBonus);
}

} // namespace
