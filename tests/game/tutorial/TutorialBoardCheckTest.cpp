#include "game/tutorial/TutorialBoardCheck.hpp"

#include "game/config/TutorialLevelSO.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Rows = std::vector<std::vector<int>>; // rows from the top
using Path = std::vector<HandPathPositionAndTime>;

TutorialLevelSO boardLevel(const Rows& rows, Path path, int minimum,
                           std::optional<glm::ivec2> start = std::nullopt) {
    TutorialLevelSO level;
    level.GenerateBoard = true;
    level.MinSelectionLength = minimum;
    level.Board =
        engine::IntGrid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            level.Board.set(static_cast<int>(c), static_cast<int>(r), rows[r][c]);
    level.HandPathPoints = std::move(path);
    level.IsLegalStartPoint = start.has_value();
    level.LegalStartPoint = start.value_or(glm::ivec2(0));
    return level;
}

// A press on the first cell, then a drag over the others (cells from the bottom left).
Path drag(std::vector<glm::ivec2> cells) {
    Path path{{cells.front(), 0.5f, false}};
    for (const glm::ivec2 cell : cells)
        path.push_back({cell, 0.5f, true});
    return path;
}

TEST(TutorialBoardCheckTest, ALevelIsRefusedWhenItsHandOrItsBoardGivesNoWayToItsEnd) {
    // Rows from the top; the bottom row is row 0 of the hand's cells.
    const Rows threes = {{5, 6, 5}, {3, 3, 6}, {3, 5, 4}};
    const Rows stuck = {{4, 3, 6}, {6, 2, 7}, {3, 4, 5}};
    struct Case {
        const char* name;
        TutorialLevelSO level;
        const char* member; // null: the level can be played to its end
        const char* why;
    } cases[] = {
        {"a drag of three 3s", boardLevel(threes, drag({{0, 0}, {0, 1}, {1, 1}}), 3), nullptr, ""},
        {"a drag from the start point",
         boardLevel(threes, drag({{0, 0}, {1, 1}}), 2, glm::ivec2(0, 0)), nullptr, ""},
        {"a drag over another value", boardLevel(threes, drag({{0, 0}, {1, 0}}), 2),
         "HandPathPoints", "its drag reaches [1, 0], a 5 in a chain of 3s"},
        {"a drag that jumps", boardLevel(threes, drag({{0, 0}, {0, 1}, {2, 2}}), 2),
         "HandPathPoints", "its drag jumps from [0, 1] to [2, 2], which are not neighbours"},
        {"a drag that comes back", boardLevel(threes, drag({{0, 0}, {0, 1}, {0, 0}}), 2),
         "HandPathPoints", "its drag comes back to [0, 0]"},
        {"a drag longer than its value",
         boardLevel({{2, 2, 2}, {1, 1, 1}}, drag({{0, 1}, {1, 1}, {2, 1}}), 2), "HandPathPoints",
         "its drag takes 3 tiles from a 2, and a chain is no longer than its first tile's value"},
        {"a drag off the start point",
         boardLevel(threes, drag({{0, 1}, {0, 0}}), 2, glm::ivec2(0, 0)), "HandPathPoints",
         "its drag starts on [0, 1], not on LegalStartPoint [0, 0]"},
        {"no hand, a chain on the board", boardLevel(threes, {}, 3), nullptr, ""},
        {"no hand, no chain", boardLevel(stuck, {}, 2), "Board",
         "no chain can be drawn on it, so the level never ends"},
        {"no hand, a pair of 3s short of the minimum of 3",
         boardLevel({{3, 3, 5}, {6, 7, 8}}, {}, 3), "Board",
         "no chain can be drawn on it, so the level never ends"},
        {"no hand, only a 1 to raise (it changes the board)",
         boardLevel({{1, 3, 5}, {6, 7, 8}}, {}, 3), nullptr, ""},
        {"no hand, a chain away from the start point", boardLevel(threes, {}, 2, glm::ivec2(2, 2)),
         "Board", "no chain can be drawn on it from LegalStartPoint, so the level never ends"},
        {"a hand off the board counts as none", boardLevel(stuck, drag({{0, 0}, {5, 0}}), 2),
         "Board", "no chain can be drawn on it, so the level never ends"},
        {"a press without a drag, a chain on the board",
         boardLevel(threes, {{{0, 0}, 0.5f, true}}, 2), nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fault = TutorialBoardCheck::Check(c.level);
        ASSERT_EQ(fault.has_value(), c.member != nullptr) << (fault ? fault->why : "");
        if (!fault)
            continue;
        EXPECT_EQ(fault->member, c.member);
        EXPECT_EQ(fault->why, c.why);
    }
}

// On the largest board of one value the search for a chain answers at once; on the largest
// board without any it goes through every cell.
TEST(TutorialBoardCheckTest, TheLargestBoardsAreChecked) {
    Rows same(200, std::vector<int>(200, 10));
    EXPECT_FALSE(TutorialBoardCheck::Check(boardLevel(same, {}, 10)));
    Rows none(200, std::vector<int>(200));
    for (int r = 0; r < 200; ++r)
        for (int c = 0; c < 200; ++c)
            none[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                2 + (r % 2) * 2 + c % 2;
    EXPECT_TRUE(TutorialBoardCheck::Check(boardLevel(none, {}, 2)));
}

} // namespace
