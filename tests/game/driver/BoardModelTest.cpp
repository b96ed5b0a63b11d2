/*
 * Plays one chain on a small board to check the merge, the fall and the refill, then checks that
 * the dice stay in their range and repeat for a seed.
 */
#include "game/driver/BoardModel.hpp"

#include <gtest/gtest.h>

namespace {

TEST(BoardModelTest, AChainMergesIntoItsLastTileAndTheColumnsFallAndRefill) {
    // Columns from the left, rows from the bottom: three 3s across the bottom row.
    Array2D<int> values(3, 3, 0);
    const int columns[3][3] = {{3, 5, 6}, {3, 7, 8}, {3, 1, 2}};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            values(x, y) = columns[x][y];
    BoardModel board(values, {20, 21}); // every new tile is a 20
    BoardModel::Dice dice(1);
    board.play({{0, 0}, {1, 0}, {2, 0}}, dice);

    // The chain ends at (2, 0), so that cell turns into 4 and column 2 does not move. Columns 0
    // and 1 lose their bottom tile, drop by one and get a 20 on top.
    const int expected[3][3] = {{5, 6, 20}, {7, 8, 20}, {4, 1, 2}};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            SCOPED_TRACE(testing::Message() << "cell " << x << ", " << y);
            EXPECT_EQ(board.values()(x, y), expected[x][y]);
        }
}

TEST(BoardModelTest, DiceDrawEveryValueOfTheRangeAndRepeatForASeed) {
    BoardModel::Dice dice(7);
    BoardModel::Dice again(7);
    int seen[4] = {};
    for (int i = 0; i < 400; ++i) {
        const int value = dice.range(3, 7);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 7);
        ++seen[value - 3];
        EXPECT_EQ(again.range(3, 7), value);
    }
    // 400 draws over the four values 3 to 6 average 100 each, so 50 leaves wide room for chance.
    for (int count : seen)
        EXPECT_GT(count, 50);
    EXPECT_EQ(dice.range(5, 5), 5) << "an empty range gives its low end";
}

} // namespace
