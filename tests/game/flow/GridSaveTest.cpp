/*
 * Turns a small board of tile pointers into saved columns: one column per x, its cells in order of
 * y, and 0 where the pointer is null.
 */
#include "game/flow/GridSave.hpp"

#include <gtest/gtest.h>

namespace {

// PreSerialize accepts this type in an Array2D of pointers, so no scene is needed here.
struct Tile {
    int value;
    [[nodiscard]] int Value() const { return value; }
};

TEST(GridSaveTest, ColumnsHoldTheValuesFromTheBottomRowAndZeroForEmptyCells) {
    Tile a{1}, b{2}, c{-3}, d{10};
    Array2D<Tile*> numbers(3, 2, nullptr); // 3 columns, 2 rows
    numbers(0, 0) = &a;
    numbers(1, 0) = &b;
    numbers(1, 1) = &c;
    numbers(2, 1) = &d;
    const std::vector<GridSave> grid = GridSave::PreSerialize(numbers);
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_EQ(grid[0].RowInt, (std::vector<int>{1, 0}));
    EXPECT_EQ(grid[1].RowInt, (std::vector<int>{2, -3}));
    EXPECT_EQ(grid[2].RowInt, (std::vector<int>{0, 10}));

    EXPECT_TRUE(GridSave::PreSerialize(Array2D<Tile*>()).empty());
}

} // namespace
