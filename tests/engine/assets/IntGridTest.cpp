#include "engine/assets/IntGrid.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;

TEST(IntGridTest, RowsAreReadFromTheTopAsLaidOut) {
    std::string error;
    const auto grid = IntGrid::fromJson(nlohmann::json::parse("[[1, 2, 3], [4, 5, 6]]"), &error);
    ASSERT_TRUE(grid.has_value()) << error;
    EXPECT_EQ(grid->size(), glm::ivec2(3, 2));
    EXPECT_EQ(grid->at(0, 0), 1); // top left
    EXPECT_EQ(grid->at(2, 0), 3); // top right
    EXPECT_EQ(grid->at(0, 1), 4); // bottom left
    EXPECT_EQ(grid->at(2, 1), 6);

    const auto empty = IntGrid::fromJson(nlohmann::json::array(), &error);
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->size(), glm::ivec2(0, 0));
}

TEST(IntGridTest, RejectsGridsThatAreNotRectangularIntegers) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"rows": 2})", "expected an array of rows, each an array of integers"},
        {"[[1, 2], [3]]", "[1]: expected an array of 2 integers"},
        {"[[1, 2], [3, 4.5]]", "[1]: expected an array of 2 integers"},
        {"[[1, 2], [3, 4], 5]", "[2]: expected an array of 2 integers"},
        {"[[1, 3000000000]]", "[0]: expected an array of 2 integers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(IntGrid::fromJson(nlohmann::json::parse(c.json), &error).has_value());
        EXPECT_EQ(error, c.error);
    }
}

// A long first row over many empty ones: the cells it would take (2^32 here, a count that wraps
// to 0 in an int, so the first row's cells were written past an empty array) are not what the
// text holds, so the grid is refused before it is allocated.
TEST(IntGridTest, ALongFirstRowOverEmptyRowsIsRefusedBeforeItIsAllocated) {
    constexpr int kSide = 65536;
    nlohmann::json rows = nlohmann::json::array();
    rows.push_back(nlohmann::json(std::vector<int>(kSide, 1)));
    for (int r = 1; r < kSide; ++r)
        rows.push_back(nlohmann::json::array());
    std::string error;
    EXPECT_FALSE(IntGrid::fromJson(rows, &error).has_value());
    EXPECT_EQ(error, "[1]: expected an array of 65536 integers");
}
