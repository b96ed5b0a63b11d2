/*
 * Draws from two dice of one seed in step, checking bounds, spread and equal sequences, then an
 * empty range.
 */
#include "game/rules/Dice.hpp"

#include <gtest/gtest.h>

namespace {

TEST(DiceTest, DrawEveryValueOfTheRangeAndRepeatForASeed) {
    Dice dice(7);
    Dice again(7);
    int seen[4] = {};
    for (int i = 0; i < 400; ++i) {
        const int value = dice.range(3, 7);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 7);
        ++seen[value - 3];
        EXPECT_EQ(again.range(3, 7), value);
    }
    // Four values share 400 draws, about 100 each.
    for (int count : seen)
        EXPECT_GT(count, 50);
    EXPECT_EQ(dice.range(5, 5), 5) << "an empty range gives its low end";
}

} // namespace
