#include "game/chain/InputManager.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/chain/LevelController.hpp"
#include "game/config/TutorialLevelSO.hpp"
#include "game/flow/GameManager.hpp"
#include "game/flow/PlayerProgressHelper.hpp"
#include "game/templates/NumberTemplate.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/LineRenderer.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "game/config/GameplayConfiguration.hpp"
#include "tests/game/GameFixture.hpp"
#include "tests/game/TutorialFixture.hpp"
#include "tests/game/screens/GameScreens.hpp"

#include <limits>

class InputManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        settle();
    }

    // The tiles on a quiet board, with a pair of 1s in the top corner so that a move is left
    // after the move under test (a lost game would lock input behind the lose screen).
    void setTiles(const std::vector<std::pair<glm::ivec2, int>>& tiles) {
        Rows rows = quietBoard(11);
        put(rows, {3, 5}, 1);
        put(rows, {4, 5}, 1);
        for (const auto& [cell, value] : tiles)
            put(rows, cell, value);
        setBoard(rows);
    }

    // The chain while the pointer is still down after visiting the cells, one a frame.
    std::vector<glm::ivec2> chainAfter(const std::vector<glm::ivec2>& cells) {
        std::vector<std::vector<glm::ivec2>> frames;
        for (const glm::ivec2& cell : cells)
            frames.push_back({cell});
        return chainAfterFrames(frames);
    }

    // The same with the cells each frame's pointer passes; it goes down on the first one.
    std::vector<glm::ivec2> chainAfterFrames(const std::vector<std::vector<glm::ivec2>>& frames) {
        sweep(frames.front(), true);
        for (std::size_t i = 1; i < frames.size(); ++i)
            sweep(frames[i], false);
        std::vector<glm::ivec2> chain;
        for (const Number* n : level().SelectedNumberTiles)
            chain.push_back(n->Position);
        release();
        settle();
        return chain;
    }
};

TEST_F(InputManagerTest, WhichTilesJoinTheChain) {
    struct Case {
        const char* name;
        std::vector<std::pair<glm::ivec2, int>> tiles;
        std::vector<glm::ivec2> pointer;
        std::vector<glm::ivec2> chain;
    } cases[] = {
        {"straight neighbours", {{{0, 0}, 3}, {{1, 0}, 3}}, {{0, 0}, {1, 0}}, {{0, 0}, {1, 0}}},
        {"a diagonal neighbour", {{{0, 0}, 2}, {{1, 1}, 2}}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}},
        {"two cells away", {{{0, 0}, 2}, {{2, 0}, 2}}, {{0, 0}, {2, 0}}, {{0, 0}}},
        {"another value", {{{0, 0}, 3}, {{1, 0}, 4}}, {{0, 0}, {1, 0}}, {{0, 0}}},
        {"never longer than the first value",
         {{{0, 0}, 3}, {{1, 0}, 3}, {{2, 0}, 3}, {{3, 0}, 3}},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
         {{0, 0}, {1, 0}, {2, 0}}},
        {"back onto a tile of the chain that is not adjacent",
         {{{0, 0}, 4}, {{1, 1}, 4}, {{2, 0}, 4}},
         {{0, 0}, {1, 1}, {2, 0}, {0, 0}},
         {{0, 0}, {1, 1}, {2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setTiles(c.tiles);
        EXPECT_EQ(chainAfter(c.pointer), c.chain);
    }
}

// The chain line shows its way: a ring on the first tile, a dot on the last, both in the line's
// colour, following a cut back and gone with the line.
TEST_F(InputManagerTest, TheChainsStartAndHeadAreMarkedApart) {
    setTiles({{{0, 0}, 4}, {{1, 0}, 4}, {{2, 1}, 4}});
    const InputManager& in = input();
    ASSERT_NE(in.chainStart, nullptr);
    ASSERT_NE(in.chainHead, nullptr);
    const auto at = [&](glm::ivec2 cell) {
        return grid().Positions()(cell.x, cell.y) + GameplayConfiguration::Instance()->lineOffset;
    };
    press({0, 0});
    EXPECT_FALSE(in.chainStart->enabled()) << "one tile draws no line and no ends";
    moveTo({1, 0});
    moveTo({2, 1});
    ASSERT_TRUE(in.chainStart->enabled());
    ASSERT_TRUE(in.chainHead->enabled());
    EXPECT_EQ(in.chainStart->transform().position(), at({0, 0}));
    EXPECT_EQ(in.chainHead->transform().position(), at({2, 1}));
    EXPECT_EQ(in.chainHead->color(), in.lineRenderer->materialColor());
    EXPECT_GT(in.chainStart->rimWidth(), 0.0f) << "the start is a ring";
    EXPECT_EQ(in.chainHead->rimWidth(), 0.0f) << "the head is a dot";
    moveTo({1, 0}); // cut back
    EXPECT_EQ(in.chainHead->transform().position(), at({1, 0}));
    release();
    EXPECT_FALSE(in.chainStart->enabled());
    EXPECT_FALSE(in.chainHead->enabled());
    settle();
}

// A pointer that moves far between two frames passes every cell on its way, and a press that
// moves on before its first frame starts where it went down.
TEST_F(InputManagerTest, EveryTileAQuickStrokePassesJoinsInOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<glm::ivec2, int>> tiles;
        std::vector<std::vector<glm::ivec2>> frames;
        std::vector<glm::ivec2> chain;
    } cases[] = {
        {"down and on to the next tile within one frame",
         {{{0, 0}, 2}, {{1, 0}, 2}},
         {{{0, 0}, {1, 0}}},
         {{0, 0}, {1, 0}}},
        {"down and across three tiles within one frame",
         {{{0, 0}, 3}, {{1, 0}, 3}, {{2, 0}, 3}},
         {{{0, 0}, {2, 0}}},
         {{0, 0}, {1, 0}, {2, 0}}},
        {"a straight sweep over four tiles in one frame",
         {{{0, 0}, 4}, {{1, 0}, 4}, {{2, 0}, 4}, {{3, 0}, 4}},
         {{{0, 0}}, {{3, 0}}},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"a diagonal sweep in one frame",
         {{{0, 0}, 3}, {{1, 1}, 3}, {{2, 2}, 3}},
         {{{0, 0}}, {{2, 2}}},
         {{0, 0}, {1, 1}, {2, 2}}},
        {"a diagonal step passes between the equal tiles beside it",
         {{{0, 0}, 3}, {{1, 0}, 3}, {{0, 1}, 3}, {{1, 1}, 3}},
         {{{0, 0}}, {{1, 1}}},
         {{0, 0}, {1, 1}}},
        {"the same in the far corner, where the rays come in slanted",
         {{{3, 4}, 3}, {{4, 4}, 3}, {{3, 5}, 3}, {{4, 5}, 3}},
         {{{4, 4}}, {{3, 5}}},
         {{4, 4}, {3, 5}}},
        {"a bent way reported point by point in one frame",
         {{{0, 0}, 4}, {{1, 0}, 4}, {{1, 1}, 4}, {{1, 2}, 4}},
         {{{0, 0}}, {{1, 0}, {1, 2}}},
         {{0, 0}, {1, 0}, {1, 1}, {1, 2}}},
        {"a tile of another value on the way is passed over",
         {{{0, 0}, 3}, {{1, 0}, 3}, {{2, 0}, 5}, {{3, 0}, 3}},
         {{{0, 0}}, {{3, 0}}},
         {{0, 0}, {1, 0}}},
        {"back over the chain cuts it at each tile passed",
         {{{0, 0}, 4}, {{1, 0}, 4}, {{2, 0}, 4}},
         {{{0, 0}}, {{1, 0}}, {{2, 0}}, {{0, 0}}},
         {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setTiles(c.tiles);
        EXPECT_EQ(chainAfterFrames(c.frames), c.chain);
    }
}

TEST_F(InputManagerTest, AFingerHeldStillOnAChainAsksForNoFramesUntilItMoves) {
    setTiles({{{0, 0}, 3}, {{1, 0}, 3}, {{2, 0}, 3}});
    Number* last = tile({2, 0});
    press({0, 0});
    moveTo({1, 0});
    // The tiles rise, beat once and burst their particles; then nothing changes.
    advance(1.0);
    EXPECT_EQ(scene().secondsUntilNextFrame(), std::numeric_limits<double>::infinity());
    moveTo({2, 0});
    EXPECT_EQ(level().SelectedNumberTiles.size(), 3u) << "the held press still follows the finger";
    release();
    settle();
    EXPECT_EQ(last->Value(), 4) << "three 3s merge into a 4";
}

TEST_F(InputManagerTest, ASingleOneRisesToTwo) {
    setTiles({{{2, 3}, 1}});
    Number* one = tile({2, 3});
    drag({{2, 3}});
    settle();
    EXPECT_EQ(one->Value(), 2);
    EXPECT_EQ(game().Points(), 0);
}

TEST_F(InputManagerTest, ASingleTileOfAnotherValueIsRejected) {
    setTiles({{{2, 3}, 2}});
    drag({{2, 3}});
    settle();
    EXPECT_EQ(tile({2, 3})->Value(), 2);
}

TEST_F(InputManagerTest, AnEmptyReleaseStillRunsTheEndChecksAndSaves) {
    setTiles({{{0, 0}, 2}, {{1, 0}, 2}});
    game().SetPoints(7);
    clearEvents();
    tap();
    settle();
    EXPECT_EQ(count(Message::SetNormalColors), 1);
    EXPECT_EQ(count(Message::SaveProgress), 1);
    EXPECT_EQ(count(Message::Fail), 0);
    const PlayerProgress stored = PlayerProgressHelper::ReadPlayerProgress();
    EXPECT_TRUE(stored.SaveExists);
    EXPECT_EQ(stored.Points, 7);
}

// Something other than a tile under the pointer ends what the press can still reach.
TEST_F(InputManagerTest, APressStoppedByAnotherColliderHidesThePointerLine) {
    setTiles({{{0, 0}, 2}, {{1, 0}, 2}});
    engine::SceneObject& blocker = scene().createObject("Blocker");
    blocker.setLayer(NumberTemplate::Layer);
    blocker.transform().setPosition(grid().Positions()(2, 0) - glm::vec3(0.0f, 0.0f, 1.0f));
    blocker.addComponent<engine::BoxCollider>();
    const engine::LineRenderer& toFinger = *input().pointerLineRenderer;
    press({0, 0});
    moveTo({1, 0});
    ASSERT_TRUE(toFinger.enabled());
    moveTo({2, 0});
    EXPECT_TRUE(input().Pressing());
    EXPECT_FALSE(toFinger.enabled());
    release();
    settle();
}

TEST_F(InputManagerTest, InputIsLockedFromReleaseUntilTheBoardHasSettled) {
    setTiles({{{0, 0}, 2}, {{1, 0}, 2}});
    press({0, 0});
    moveTo({1, 0});
    EXPECT_TRUE(input().InputEnabled());
    release();
    EXPECT_FALSE(input().InputEnabled());
    // A press during the merge selects nothing.
    press({3, 3});
    EXPECT_EQ(level().SelectedNumberTiles.size(), 2u);
    EXPECT_EQ(tile({3, 3})->animator->getInteger("State"), Number::kStateRest);
    release();
    settle();
    EXPECT_TRUE(input().InputEnabled());
}

TEST_F(InputManagerTest, LockInputFromTheBusSwitchesPointerInputOffAndOn) {
    setTiles({{{0, 0}, 2}, {{1, 0}, 2}});
    scene().bus().broadcast(Message::LockInput, true);
    press({0, 0});
    EXPECT_TRUE(level().SelectedNumberTiles.empty());
    release();
    scene().bus().broadcast(Message::LockInput, false);
    press({0, 0});
    EXPECT_EQ(level().SelectedNumberTiles.size(), 1u);
    release();
    settle();
}

TEST_F(InputManagerTest, ALockOrDisableDuringAPressEndsItUnresolved) {
    struct Case {
        const char* name;
        bool disable; // else the bus locks input
    } cases[] = {{"the bus locks input", false}, {"the input manager is disabled", true}};
    const auto switchInput = [&](const Case& c, bool on) {
        if (c.disable)
            input().setEnabled(on);
        else
            scene().bus().broadcast(Message::LockInput, !on);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setTiles({{{0, 0}, 2}, {{1, 0}, 2}});
        const auto board = boardValues();
        press({0, 0});
        moveTo({1, 0});
        ASSERT_EQ(level().SelectedNumberTiles.size(), 2u);
        clearEvents();
        switchInput(c, false);
        EXPECT_TRUE(level().SelectedNumberTiles.empty());
        EXPECT_FALSE(input().Pressing());
        for (const glm::ivec2 cell : {glm::ivec2(0, 0), glm::ivec2(1, 0)})
            EXPECT_EQ(tile(cell)->animator->getInteger("State"), Number::kStateRest);
        switchInput(c, true);
        release(); // the press has ended already: nothing to resolve
        settle();
        EXPECT_EQ(boardValues(), board);
        EXPECT_EQ(count(Message::SaveProgress), 0);
        press({1, 0}); // the next press starts from an empty chain
        ASSERT_EQ(level().SelectedNumberTiles.size(), 1u);
        EXPECT_EQ(level().SelectedNumberTiles.front(), tile({1, 0}));
        release();
        settle();
    }
}

TEST_F(InputManagerTest, APressInTheFrameBeforeAResultScreenLocksInputLeavesNoChain) {
    struct Case {
        const char* name;
        GUIScreenType screen;
        int special; // the value at (2, 2) of a quiet board: a 10 wins, anything else loses
        const char* button;
    } cases[] = {
        {"win", GUIScreenType::GameoverWin, 10, "ContinueButton"},
        {"loss", GUIScreenType::GameoverLose, 6, "RestartButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame();
        settle();
        Rows rows = quietBoard(6);
        put(rows, {2, 2}, c.special);
        if (c.screen == GUIScreenType::GameoverWin) { // a move left after the win
            put(rows, {0, 0}, 2);
            put(rows, {1, 0}, 2);
        }
        put(rows, {4, 0}, 1); // the move: a lone 1 rises to a 2 with no equal neighbour
        setBoard(rows);
        drag({{4, 0}});
        const GameScreens screens(scene());
        for (int i = 0; i < 600 && !(input().InputEnabled() && screens.open(c.screen)); ++i)
            frames(1);
        ASSERT_TRUE(input().InputEnabled()) << "the release gives input back before the screen";
        press({4, 5});
        EXPECT_TRUE(level().SelectedNumberTiles.empty());
        EXPECT_FALSE(input().InputEnabled());
        release();
        advance(1.0);
        tap(GameScreens::centre(*screens.open(c.screen), c.button));
        settle();
        press({3, 3});
        EXPECT_EQ(level().SelectedNumberTiles, std::vector<Number*>{tile({3, 3})});
        release();
        settle();
    }
}

class TutorialInputTest : public TutorialFixture {
protected:
    TutorialInputTest()
        : TutorialFixture({R"("GenerateBoard": true, "MinSelectionLength": 3, "MergeNumbers": true,
                              "IsLegalStartPoint": true, "LegalStartPoint": [1, 0],
                              "Board": [[3, 3, 5], [4, 3, 2]])"}) {}
};

TEST_F(TutorialInputTest, OnlyTheLegalStartPointStartsAChain) {
    settle();
    press({0, 0});
    EXPECT_TRUE(level().SelectedNumberTiles.empty());
    moveTo({1, 0}); // the chain starts when the pointer reaches the legal start point
    ASSERT_EQ(level().SelectedNumberTiles.size(), 1u);
    EXPECT_EQ(level().SelectedNumberTiles.front(), tile({1, 0}));
    release();
    settle();
}

TEST_F(TutorialInputTest, AChainShorterThanTheMinimumMergesButEndsNothing) {
    settle();
    setBoard({{2, 2, 5}, {3, 2, 4}});
    Number* last = tile({1, 1});
    drag({{1, 0}, {1, 1}}); // two 2s: resolved, but shorter than 3
    settle();
    EXPECT_EQ(tile({1, 0}), nullptr); // merged away, and nothing fell or was refilled
    EXPECT_EQ(last->Value(), 2);
    EXPECT_EQ(game().Progress.tutorialLevel, 0);
    EXPECT_TRUE(input().InputEnabled());
}

TEST_F(TutorialInputTest, APressWhileTheFinishedBoardIsClearedNeverReachesTilesThatLeftIt) {
    settle();
    drag({{1, 0}, {1, 1}, {0, 1}}); // three 3s: long enough, the level ends
    // The refill moved the tutorial on and started clearing the board; the release routine
    // then gave input back, while the clearing waits.
    for (int i = 0; i < 120 && !(game().Progress.tutorialLevel == 1 && input().InputEnabled()); ++i)
        frames(1);
    ASSERT_EQ(game().Progress.tutorialLevel, 1);
    ASSERT_TRUE(input().InputEnabled());
    advance(0.5); // the first tile has left the board
    ASSERT_EQ(grid().Numbers()(0, 0), nullptr);
    press({0, 0});
    EXPECT_TRUE(level().SelectedNumberTiles.empty());
    release();
    advance(3.0);
    EXPECT_FALSE(game().TutorialLevel().isTutorial);
    EXPECT_EQ(grid().Numbers().width(), 5);
    // The release refilled nothing on the board being cleared: only the new board's tiles stand.
    EXPECT_EQ(grid().transform().childCount(), 30u);
}

class TutorialThenTextPageTest : public TutorialFixture {
protected:
    TutorialThenTextPageTest()
        : TutorialFixture({R"("GenerateBoard": true, "MinSelectionLength": 3, "MergeNumbers": true,
                              "Board": [[3, 3, 5], [4, 3, 2]])",
                           R"("GenerateBoard": false, "Description": "Text only",
                              "ContinueButton": true, "Board": [[0, 0, 0], [0, 0, 0]])"}) {}
};

TEST_F(TutorialThenTextPageTest, ATapWhileTheFinishedBoardIsClearedSkipsNoLevel) {
    settle();
    drag({{1, 0}, {1, 1}, {0, 1}}); // the level ends; the next one asks for no chain at all
    for (int i = 0; i < 120 && !(game().Progress.tutorialLevel == 1 && input().InputEnabled()); ++i)
        frames(1);
    ASSERT_EQ(game().Progress.tutorialLevel, 1);
    ASSERT_TRUE(input().InputEnabled());
    advance(0.6);
    tap();
    advance(4.0);
    EXPECT_EQ(game().Progress.tutorialLevel, 1);
    ASSERT_TRUE(game().TutorialLevel().isTutorial);
    EXPECT_FALSE(game().TutorialLevel().level->GenerateBoard);
    EXPECT_EQ(grid().transform().childCount(), 0u);
}

class TutorialEndingOnPairsTest : public TutorialFixture {
protected:
    TutorialEndingOnPairsTest()
        : TutorialFixture({R"("GenerateBoard": true, "MinSelectionLength": 3, "MergeNumbers": true,
                              "Board": [[2, 2, 5], [3, 3, 3]])"}) {}
};

TEST_F(TutorialEndingOnPairsTest, AChainDrawnOnTheBoardBeingClearedTouchesNoCellOfTheNextBoard) {
    settle();
    drag({{0, 0}, {1, 0}, {2, 0}}); // the level ends; the 2s fall into the bottom row
    for (int i = 0; i < 120 && !(game().Progress.tutorialLevel == 1 && input().InputEnabled()); ++i)
        frames(1);
    ASSERT_TRUE(input().InputEnabled());
    advance(0.3); // the 2s have landed; the clearing starts 0.5 s after the level ended
    ASSERT_NE(grid().Numbers()(0, 0), nullptr);
    press({0, 0});
    moveTo({1, 0});
    EXPECT_TRUE(level().SelectedNumberTiles.empty());
    advance(2.5); // the next board has been built meanwhile
    release();
    settle();
    EXPECT_EQ(grid().transform().childCount(), 30u);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 6; ++y) {
            SCOPED_TRACE(testing::Message() << "cell " << x << ", " << y);
            ASSERT_NE(tile({x, y}), nullptr);
            EXPECT_EQ(tile({x, y})->Position, glm::ivec2(x, y));
        }
}

namespace {

// Large boards on a small screen: the camera frames them from further away than any fixed
// length of ray reaches.
class LargeBoardInputTest : public GameFixture, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        boardSize = GetParam();
        GameFixture::SetUp();
        settle();
    }
};

TEST_P(LargeBoardInputTest, AChainDrawnOnTheBoardMerges) {
    Rows rows(static_cast<std::size_t>(boardSize.y), std::vector<int>(boardSize.x));
    for (int y = 0; y < boardSize.y; ++y)
        for (int x = 0; x < boardSize.x; ++x)
            put(rows, {x, y}, 6 + (x % 2) + 2 * (y % 2)); // no two neighbours equal
    for (int x = 0; x < 3; ++x)
        put(rows, {x, 0}, 3);
    put(rows, {boardSize.x - 1, boardSize.y - 1}, 1); // a move is left after the one under test
    setBoard(rows);
    drag({{0, 0}, {1, 0}, {2, 0}});
    settle();
    EXPECT_EQ(boardValues()[static_cast<std::size_t>(boardSize.y - 1)][2], 4);
    EXPECT_EQ(game().Points(), 1);
}

INSTANTIATE_TEST_SUITE_P(Boards, LargeBoardInputTest,
                         testing::Values(glm::ivec2(5, 6), glm::ivec2(12, 12), glm::ivec2(20, 20)));

} // namespace
