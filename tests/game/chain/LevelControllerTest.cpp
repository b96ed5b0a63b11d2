#include "game/chain/LevelController.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/flow/GameManager.hpp"
#include "game/util/Message.hpp"

#include "engine/render/Animator.hpp"

#include "tests/game/GameFixture.hpp"

namespace {

// The first n cells of a snake through the board: along row 0 to the right, row 1 back, ...
std::vector<glm::ivec2> snake(int n) {
    std::vector<glm::ivec2> cells;
    for (int i = 0; i < n; ++i) {
        const int y = i / 5;
        const int x = y % 2 == 0 ? i % 5 : 4 - i % 5;
        cells.push_back({x, y});
    }
    return cells;
}

} // namespace

class LevelControllerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        settle();
    }

    // The quiet board with value on the given cells, and a pair of 1s in the top corner so
    // that a move is left afterwards (a lost game would clear the score).
    void setChain(const std::vector<glm::ivec2>& cells, int value) {
        Rows rows = quietBoard(11);
        rows[0][3] = rows[0][4] = 1;
        for (glm::ivec2 cell : cells)
            put(rows, cell, value);
        setBoard(rows);
    }
};

TEST_F(LevelControllerTest, ResolvedChainsScoreTheirStepIndices) {
    const int points[] = {0, 0, 1, 3, 6, 10, 15, 21, 28, 36};
    game().Progress.Winned = true; // no win screen over the board after the chain of 9
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(testing::Message() << "chain of " << n);
        const std::vector<glm::ivec2> cells = snake(n);
        setChain(cells, n);
        game().SetPoints(0);
        Number* last = tile(cells.back());
        clearEvents();
        drag(cells);
        settle();
        EXPECT_EQ(game().Points(), points[n - 1]);
        EXPECT_EQ(last->Value(), n + 1);
        // One "UpdatePoints" per merge step, plus those of the best-value searches after the
        // raise and after the refill.
        EXPECT_EQ(count(Message::UpdatePoints), (n - 1) + 2);
        EXPECT_GE(game().Progress.BestPoints, points[n - 1]);
    }
}

TEST_F(LevelControllerTest, MergedTilesLeaveTheirCellAtTheStartOfTheirStep) {
    const std::vector<glm::ivec2> cells = snake(3);
    setChain(cells, 3);
    Number* first = tile(cells[0]);
    const std::uint64_t firstObject = first->object().id();
    drag(cells);
    // The release locked input and the merge started: tile 0's cell is empty at once.
    EXPECT_EQ(tile(cells[0]), nullptr);
    EXPECT_NE(tile(cells[1]), nullptr);
    advance(0.12 + 2 * kFrameStep); // one MergeTime, and the frame that destroys
    EXPECT_FALSE(scene().isAlive(firstObject));
    EXPECT_EQ(tile(cells[1]), nullptr);
    settle();
}

TEST_F(LevelControllerTest, RejectedChainLeavesTheBoardAsItWasAndStillSaves) {
    setChain({{0, 0}, {1, 0}}, 3);
    const Rows before = boardValues();
    platform().clearHaptics();
    clearEvents();
    drag({{0, 0}, {1, 0}});
    EXPECT_EQ(tile({0, 0})->animator->getInteger("State"), Number::kStateRejected);
    EXPECT_EQ(tile({1, 0})->animator->getInteger("State"), Number::kStateRejected);
    settle();
    EXPECT_EQ(boardValues(), before);
    EXPECT_EQ(game().Points(), 0);
    EXPECT_EQ(count(Message::SaveProgress), 1);
    const auto& haptics = platform().haptics();
    EXPECT_EQ(std::count(haptics.begin(), haptics.end(), engine::HapticImpulse::Warning), 1);
    EXPECT_EQ(std::count(haptics.begin(), haptics.end(), engine::HapticImpulse::Medium), 0);
}

TEST_F(LevelControllerTest, ReturningToAnEarlierNeighbourCutsTheChainBack) {
    // A (0, 0), B (1, 0), C (2, 0), D (2, 1); B and D are diagonal neighbours.
    const glm::ivec2 a{0, 0}, b{1, 0}, c{2, 0}, d{2, 1};
    setChain({a, b, c, d}, 5);
    press(a);
    moveTo(b);
    moveTo(c);
    moveTo(d);
    ASSERT_EQ(level().SelectedNumberTiles.size(), 4u);
    moveTo(b);
    EXPECT_EQ(level().SelectedNumberTiles, (std::vector<Number*>{tile(a), tile(b)}));
    EXPECT_EQ(tile(c)->animator->getInteger("State"), Number::kStateRest);
    EXPECT_EQ(tile(d)->animator->getInteger("State"), Number::kStateRest);
    release();
    settle();
    EXPECT_TRUE(level().SelectedNumberTiles.empty());
}
