#include "game/flow/GridSave.hpp"

#include <gtest/gtest.h>

#include <array>

using namespace game;

namespace {

struct Tile {
    int value;
    [[nodiscard]] int Value() const { return value; }
};

TEST(GridSaveTest, ColumnsHoldTheValuesFromTheBottomRowAndZeroForEmptyCells) {
    const Tile a{1}, b{2}, c{-3}, d{10};
    // [x][y]: 3 columns, 2 rows.
    const std::vector<std::vector<const Tile*>> numbers = {{&a, nullptr}, {&b, &c}, {nullptr, &d}};
    const std::vector<GridSave> grid = GridSave::PreSerialize(numbers);
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_EQ(grid[0].RowInt, (std::vector<int>{1, 0}));
    EXPECT_EQ(grid[1].RowInt, (std::vector<int>{2, -3}));
    EXPECT_EQ(grid[2].RowInt, (std::vector<int>{0, 10}));

    const std::array<std::array<const Tile*, 3>, 1> fixed = {{{&d, nullptr, &a}}};
    const std::vector<GridSave> fromArray = GridSave::PreSerialize(fixed);
    ASSERT_EQ(fromArray.size(), 1u);
    EXPECT_EQ(fromArray[0].RowInt, (std::vector<int>{10, 0, 1}));
}

} // namespace
