// The tutorial shipped in assets/: every level must be playable as the hand shows it, and the
// series as a whole must lead into normal play.

#include "game/board/GridController.hpp"
#include "game/config/LevelsConfiguration.hpp"
#include "game/config/TutorialLevelSO.hpp"
#include "game/flow/GameManager.hpp"
#include "game/flow/PlayerProgressHelper.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreen.hpp"
#include "game/tutorial/TutorialController.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/RectTransform.hpp"

#include "tests/game/GameFixture.hpp"
#include "tests/game/screens/GameScreens.hpp"
#include "tests/support/ShippedTutorial.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Cells count from 0, so on a 3 x 3 board [2, 1] is inside and [3, 1] is not; a negative
// coordinate is outside too.
bool onBoard(const TutorialLevelSO& level, glm::ivec2 cell) {
    const glm::ivec2 size = level.Board.size();
    return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
}

// Splits the levels into text pages and board levels, then checks the chain the hand draws, from
// shownChain, against the board's own numbers. Chain problems are reported per level through the
// trace.
TEST(TutorialLevelsTest, EveryLevelCanBePlayedTheWayItIsShown) {
    const auto& levels = shippedLevels();
    // An empty list would skip the loop and leave levels.back() at the end without an element to
    // read.
    ASSERT_FALSE(levels.empty());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i);
        const TutorialLevelSO& level = *levels[i];
        EXPECT_FALSE(level.Description.empty());
        EXPECT_GE(level.MinSelectionLength, TutorialLevelSO::MinimumSelectionLength);
        if (!level.GenerateBoard) {
            // A text page ends only through its button.
            EXPECT_TRUE(level.ContinueButton);
            EXPECT_FALSE(level.ButtonText.empty());
            continue;
        }
        // The button does not clear the board, so a board level ends only through a move.
        EXPECT_FALSE(level.ContinueButton);
        ASSERT_FALSE(level.HandPathPoints.empty());
        for (const HandPathPositionAndTime& point : level.HandPathPoints) {
            EXPECT_TRUE(onBoard(level, point.HandDestination));
            EXPECT_GT(point.Time, 0.0f);
        }
        // Checked even when IsLegalStartPoint is false, so a start point that is not enforced must
        // still name a cell of the board.
        EXPECT_TRUE(onBoard(level, level.LegalStartPoint));

        const std::vector<glm::ivec2> chain = shownChain(level);
        // Two cells are the least that give the loop below a step to check, and front() needs at
        // least one.
        ASSERT_GE(chain.size(), 2u);
        if (level.IsLegalStartPoint) {
            EXPECT_EQ(chain.front(), level.LegalStartPoint);
        }
        const int value = valueAt(level, chain.front());
        for (std::size_t k = 1; k < chain.size(); ++k) {
            // The larger axis distance is 1 for the eight neighbours: a step of (1, 1) gives 1,
            // while (2, 0) gives 2 and a repeated cell gives 0, and both fail.
            const glm::ivec2 step = glm::abs(chain[k] - chain[k - 1]);
            EXPECT_EQ(std::max(step.x, step.y), 1) << "step " << k << " is not to a neighbour";
            EXPECT_EQ(valueAt(level, chain[k]), value) << "step " << k;
        }
        // The game never lets a chain grow past its first value, and a shorter move than
        // the minimum would not end the level.
        EXPECT_LE(static_cast<int>(chain.size()), value);
        // A chain may still be shorter than its value: two cells of value 3 pass both checks when
        // MinSelectionLength is 2.
        EXPECT_LE(level.MinSelectionLength, static_cast<int>(chain.size()));
    }
    // Normal play begins after the last level; a hand left from a board would stay over it.
    EXPECT_FALSE(levels.back()->GenerateBoard);
}

// Each flag is gathered with "or" over the board levels, so it does not matter which level teaches
// what; only the opening text page has a fixed place.
TEST(TutorialLevelsTest, TheSeriesTeachesJoiningDiagonalsAndRejection) {
    bool pair = false, diagonal = false, rejected = false;
    for (const TutorialLevelSO* level : shippedLevels()) {
        if (!level->GenerateBoard)
            continue;
        const std::vector<glm::ivec2> chain = shownChain(*level);
        const int value = valueAt(*level, chain.front());
        const int length = static_cast<int>(chain.size());
        pair = pair || (value == 2 && length == 2);
        // Two cells of value 3 set this, since 2 differs from 3; two cells of value 2 do not.
        rejected = rejected || length != value;
        // A diagonal step changes x and y together, as from (0, 0) to (1, 1). One such step in the
        // chain is enough.
        for (std::size_t k = 1; k < chain.size(); ++k)
            if (chain[k].x != chain[k - 1].x && chain[k].y != chain[k - 1].y)
                diagonal = diagonal || (value == 3 && length == 3 && level->IsLegalStartPoint);
    }
    EXPECT_TRUE(pair) << "no level joins two 2s";
    EXPECT_TRUE(diagonal) << "no level joins three 3s with a diagonal step from a set start";
    EXPECT_TRUE(rejected) << "no level shows a chain of the wrong length";
    EXPECT_FALSE(shippedLevels().front()->GenerateBoard) << "the tutorial opens with a welcome";
}

// The last board before the closing page looks like the real one, whose new tiles are 4 to 7:
// its smallest chain, four 4s, is the move it shows.
TEST(TutorialLevelsTest, TheLastBoardLeadsIntoTheRealOneWithFourFours) {
    const auto& levels = shippedLevels();
    ASSERT_GE(levels.size(), 2u);
    const TutorialLevelSO& level = *levels[levels.size() - 2];
    ASSERT_TRUE(level.GenerateBoard);
    const glm::ivec2 size = level.Board.size();
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) {
            EXPECT_GE(valueAt(level, {x, y}), 4);
            EXPECT_LE(valueAt(level, {x, y}), 7);
        }
    const std::vector<glm::ivec2> chain = shownChain(level);
    EXPECT_EQ(chain.size(), 4u);
    EXPECT_EQ(valueAt(level, chain.front()), 4);
    EXPECT_EQ(level.MinSelectionLength, 4) << "a shorter try leaves the level as it is";
}

// A new player who follows the hand on every level and taps every button.
class ShippedTutorialTest : public GameFixture {
protected:
    void SetUp() override {
        // Set before startGame() so that the choice of tutorial is in place when the game starts.
        tutorialFromAssets = true;
        startGame();
    }
    [[nodiscard]] bool screenOpen(GUIScreenType type) const {
        return GameScreens(scene()).open(type) != nullptr;
    }
    // The result of open() is dereferenced, so call this only while the Tutorial screen is open.
    void tapNext() {
        tap(GameScreens::centre(*GameScreens(scene()).open(GUIScreenType::Tutorial), "NextButton"));
    }
};

TEST_F(ShippedTutorialTest, FollowingTheHandLeadsThroughEveryLevelIntoNormalPlay) {
    const std::string firstSave = dataFolder.read("krelpp");
    const auto& levels = LevelsConfiguration::Instance()->AllLevels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i);
        settle();
        ASSERT_EQ(game().Progress.tutorialLevel, static_cast<int>(i));
        const TutorialLevelSO& level = *levels[i];
        EXPECT_TRUE(screenOpen(GUIScreenType::Tutorial));
        EXPECT_FALSE(screenOpen(GUIScreenType::Gameplay));
        clearEvents();
        if (!level.GenerateBoard) {
            tapNext();
            continue;
        }
        const std::vector<glm::ivec2> chain = shownChain(level);
        const bool resolves = static_cast<int>(chain.size()) == valueAt(level, chain.front());
        drag(chain);
        settle();
        EXPECT_EQ(count("IncreaseNumber"), resolves && level.MergeNumbers ? 1 : 0);
        EXPECT_EQ(game().Progress.tutorialLevel, static_cast<int>(i + 1));
        if (i + 1 < levels.size()) {
            EXPECT_EQ(dataFolder.read("krelpp"), firstSave) << "the tutorial wrote the save file";
        }
    }
    settle();
    EXPECT_FALSE(game().TutorialLevel().isTutorial);
    EXPECT_TRUE(screenOpen(GUIScreenType::Gameplay));
    EXPECT_FALSE(screenOpen(GUIScreenType::Tutorial));
    EXPECT_EQ(scene().findComponent<TutorialController>()->Hand(), nullptr);
    // Its end is written as normal play begins, with no board yet.
    const PlayerProgress stored = PlayerProgressHelper::ReadPlayerProgress();
    EXPECT_EQ(stored.tutorialLevel, static_cast<int>(levels.size()));
    EXPECT_FALSE(stored.SaveExists);
    EXPECT_EQ(stored.Points, 0);
}

} // namespace
