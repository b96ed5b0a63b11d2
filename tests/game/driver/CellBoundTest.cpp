/*
 * Checks how few cells suffice to build a tile of a given value from new tiles up to a given
 * highest one.
 */
#include "game/driver/CellBound.hpp"

#include <gtest/gtest.h>

namespace {

// For 7 from tiles up to 5: five 6s wait while five 5s make the sixth, so 5 + 5 = 10 cells.
TEST(CellBoundTest, FewestCellsForATileOfEachRange) {
    struct Case {
        int value;
        int highestNew;
        int cells;
    } cases[] = {
        {10, 5, 31}, // 8 + 7 + 6 + 5 + 5: one more than a 5 x 6 board
        {10, 6, 27}, {10, 7, 22}, {10, 8, 16}, {10, 9, 9}, // nine 9s that dropped in
        {10, 10, 1}, {6, 5, 5},   {7, 5, 10},  {3, 1, 2},  {1, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " from tiles up to " << c.highestNew);
        EXPECT_EQ(CellBound::cellsFor(c.value, c.highestNew), c.cells);
    }
}

TEST(CellBoundTest, TellsWhichBoardsCanHoldATen) {
    struct Case {
        int columns;
        int rows;
        int highestNew;
        bool reachable;
    } cases[] = {
        {5, 6, 5, false}, {5, 7, 5, true}, {5, 6, 6, true}, {4, 6, 6, false}, {4, 6, 7, true},
    };
    // A 5 x 6 board has 30 cells: short of the 31 needed with tiles up to 5, enough for the 27
    // with tiles up to 6.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.columns << " x " << c.rows << " up to " << c.highestNew);
        EXPECT_EQ(c.columns * c.rows >= CellBound::cellsFor(10, c.highestNew), c.reachable);
    }
}

} // namespace
