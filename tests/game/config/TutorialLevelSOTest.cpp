/*
 * Checks how a tutorial level is read and corrected. A start point off the board is moved onto it,
 * both by a direct call of Validate() and as part of loading, while a minimum chain length below 2
 * makes the load fail.
 */
#include "game/config/TutorialLevelSO.hpp"

#include "tests/support/ConfigurationFixture.hpp"

#include "engine/bus/MessageBus.hpp"

namespace {

class TutorialLevelSOTest : public ConfigurationFixture {
protected:
    // Goes through the asset database, so the level is parsed and validated as in the game. The
    // result is null if the load fails or if the asset has another type.
    const TutorialLevelSO* load(const std::string& json) {
        folder.write("TutorialLevels/Level.json", json);
        return dynamic_cast<const TutorialLevelSO*>(
            Configuration::Database().load("TutorialLevels/Level"));
    }
};

// Each coordinate is clamped on its own to 0 and size - 1: on a 3 x 3 board {7, -2} becomes {2,
// 0}. An empty board has no valid cell, and its start point becomes {0, 0} rather than {-1, -1}.
TEST_F(TutorialLevelSOTest, ValidationKeepsTheStartPointOnTheBoard) {
    struct Case {
        glm::ivec2 size;
        glm::ivec2 start;
        glm::ivec2 expected;
    } cases[] = {
        {{3, 3}, {7, -2}, {2, 0}},
        {{3, 3}, {1, 2}, {1, 2}},
        {{4, 2}, {-5, 9}, {0, 1}},
        {{0, 0}, {3, 3}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.x << "," << c.start.y);
        TutorialLevelSO level;
        level.Board = engine::IntGrid(c.size.x, c.size.y);
        level.LegalStartPoint = c.start;
        level.Validate();
        EXPECT_EQ(level.LegalStartPoint, c.expected);
    }
}

TEST_F(TutorialLevelSOTest, ALoadedLevelIsValidatedAndKeepsTheDesignersRowOrder) {
    const TutorialLevelSO* level = load(R"({"type": "TutorialLevelSO", "MergeNumbers": true,
        "GenerateBoard": true, "MinSelectionLength": 3, "IsLegalStartPoint": true,
        "LegalStartPoint": [7, -2], "Board": [[1, 2, 3], [4, 5, 6], [7, 8, 9]],
        "HandPathPoints": [{"HandDestination": [0, 2], "Time": 0.5, "isTap": true},
                           {"HandDestination": [1, 2], "Time": 0.25}],
        "Description": "Join three 3s"})");
    ASSERT_NE(level, nullptr) << Configuration::Database().errors().front();
    // The file says [7, -2], and the test does not call Validate() itself, so the corrected point
    // shows that loading does.
    EXPECT_EQ(level->LegalStartPoint, glm::ivec2(2, 0));
    EXPECT_EQ(level->Board.size(), glm::ivec2(3, 3));
    // If the rows were flipped on loading, this cell would hold 7 and the opposite corner 3.
    EXPECT_EQ(level->Board.at(0, 0), 1); // top row as written
    EXPECT_EQ(level->Board.at(2, 2), 9);
    EXPECT_EQ(level->MinSelectionLength, 3);
    ASSERT_EQ(level->HandPathPoints.size(), 2u);
    EXPECT_EQ(level->HandPathPoints[0].HandDestination, glm::ivec2(0, 2));
    EXPECT_TRUE(level->HandPathPoints[0].isTap);
    EXPECT_FALSE(level->HandPathPoints[1].isTap);
    EXPECT_FLOAT_EQ(level->HandPathPoints[1].Time, 0.25f);
    // Neither member is in the file, so these are the defaults of the class, as is the missing
    // isTap of the second point.
    EXPECT_EQ(level->ButtonText, "NEXT");
    EXPECT_FALSE(level->ContinueButton);
    // The bus's recorders name a level by its asset path.
    EXPECT_EQ(engine::busArg(level), engine::BusArg(std::string("TutorialLevels/Level")));
    // The cast gives the null pointer its type, so that the overload for levels is chosen; it must
    // answer with a null argument instead of asking for a path.
    EXPECT_EQ(engine::busArg(static_cast<const TutorialLevelSO*>(nullptr)),
              engine::BusArg(nullptr));
}

// Unlike the start point, this value is not corrected to the nearest valid one: 1 is refused, and
// no level is returned.
TEST_F(TutorialLevelSOTest, AChainShorterThanTwoCannotBeTheMinimum) {
    EXPECT_EQ(load(R"({"type": "TutorialLevelSO", "MinSelectionLength": 1})"), nullptr);
    expectTheOneErrorContains("member \"MinSelectionLength\": expected at least 2");
}

} // namespace
