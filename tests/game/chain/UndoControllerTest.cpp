#include "game/chain/UndoController.hpp"

#include "game/board/GridController.hpp"
#include "game/flow/GameManager.hpp"
#include "game/flow/PlayerProgressHelper.hpp"
#include "game/menu/RecordKeeper.hpp"

#include "engine/ui/Button.hpp"

#include "tests/game/GameFixture.hpp"
#include "tests/game/screens/GameScreens.hpp"

namespace {

// No two equal neighbours apart from four 4s along the bottom and the two 1s at the top, which
// keep a move on the board whatever the refill brings (values 1 to 5); five 9s are the best.
const std::vector<std::vector<int>> Board = {
    {1, 1, 6, 7, 6}, {8, 9, 8, 9, 8}, {6, 7, 6, 7, 6},
    {8, 9, 8, 9, 8}, {6, 7, 6, 7, 6}, {4, 4, 4, 4, 9},
};
const std::vector<glm::ivec2> FourFours{{0, 0}, {1, 0}, {2, 0}, {3, 0}};

class UndoControllerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        dealBoard();
    }
    void dealBoard() {
        settle();
        setBoard(Board);
        grid().BestNumberSearch();
    }
    [[nodiscard]] UndoController& undo() const { return *scene().findComponent<UndoController>(); }
    [[nodiscard]] int undos() const {
        return scene().findComponent<RecordKeeper>()->Records().Undos;
    }
    [[nodiscard]] GUIScreen& bar() const {
        return *GameScreens(scene()).open(GUIScreenType::Gameplay);
    }
    [[nodiscard]] engine::Button& undoButton() const {
        return *GameScreens::element(bar(), "Undo").getComponent<engine::Button>();
    }
    void playFourFours() {
        drag(FourFours);
        settle();
    }
};

TEST_F(UndoControllerTest, TakesBackBoardScoreAndBadgeAndTheSameMoveDealsTheSameTilesAgain) {
    const Rows before = boardValues();
    EXPECT_FALSE(undo().HasMove()) << "nothing to take back before the first move";
    playFourFours();
    const Rows after = boardValues();
    ASSERT_EQ(game().Progress.Points, 3);
    ASSERT_NE(after, before);

    ASSERT_TRUE(undo().Undo());
    EXPECT_EQ(boardValues(), before);
    EXPECT_EQ(game().Progress.Points, 0);
    EXPECT_EQ(game().Progress.BestPoints, 0);
    EXPECT_EQ(grid().BestNumber().bestNumber, 9);
    EXPECT_EQ(grid().BestNumber().Count, 5);
    EXPECT_EQ(GameScreens::text(bar(), "Score"), "Score: 0");
    EXPECT_EQ(undos(), 1);
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress().Points, 0) << "the save file went back";
    EXPECT_FALSE(undo().Undo()) << "one move deep";
    EXPECT_EQ(undos(), 1);

    settle();
    playFourFours();
    EXPECT_EQ(boardValues(), after) << "the generator went back with the board";
    EXPECT_EQ(game().Progress.Points, 3);
}

TEST_F(UndoControllerTest, TheButtonIsLiveWhileAMoveIsKeptAndTakesItBackOnceTheBoardRests) {
    EXPECT_TRUE(undoButton().object().activeInHierarchy());
    EXPECT_FALSE(undoButton().interactable());
    const Rows before = boardValues();
    playFourFours();
    EXPECT_TRUE(undoButton().interactable());
    // The tap is also a touch beside the board, an empty move of its own; the undo waits for it.
    tap(GameScreens::centre(bar(), "Undo"));
    settle();
    EXPECT_EQ(boardValues(), before);
    EXPECT_FALSE(undoButton().interactable());
    EXPECT_EQ(undos(), 1);
}

// What may follow a move, and whether the move can still be taken back after it.
enum class After { RejectedChain, Win, AnotherTen, NewGame, UndoTurnedOff };

class UndoKeepsTest : public UndoControllerTest {
protected:
    void happen(After after) {
        switch (after) {
        case After::RejectedChain: // a lone 6 in the column the move left alone
            drag({{4, 5}});
            settle();
            break;
        case After::Win:
        case After::AnotherTen: {
            // The game has counted no 10 yet; the save file has had its win screen, or not.
            game().Progress.Level = 0;
            game().Progress.Winned = after == After::AnotherTen;
            Rows rows = boardValues();
            put(rows, {4, 1}, 10);
            setBoard(rows);
            endChecks();
            advance(1.0);
            break;
        }
        case After::NewGame:
            grid().RestartLevel();
            settle();
            break;
        case After::UndoTurnedOff:
            undo().SetAllowed(false);
            break;
        }
    }
};

TEST_F(UndoKeepsTest, WhatKeepsAndWhatForgetsTheMove) {
    struct Case {
        const char* what;
        After after;
        bool kept;
    };
    const Case cases[] = {
        {"a rejected chain changes nothing", After::RejectedChain, true},
        {"a win stays counted", After::Win, false},
        {"so does a later game's first 10", After::AnotherTen, false},
        {"a new game", After::NewGame, false},
        {"a mode without undo", After::UndoTurnedOff, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartGame();
        dealBoard();
        game().Progress.Winned = false;
        playFourFours();
        ASSERT_TRUE(undo().HasMove());
        happen(c.after);
        EXPECT_EQ(undo().HasMove(), c.kept);
    }
    EXPECT_FALSE(undoButton().object().activeInHierarchy()) << "no button where undo is off";
    playFourFours();
    EXPECT_FALSE(undo().HasMove()) << "nor a move kept";
}

} // namespace
