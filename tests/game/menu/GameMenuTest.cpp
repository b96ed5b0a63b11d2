#include "game/menu/GameMenu.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/chain/InputManager.hpp"
#include "game/config/GameSettings.hpp"
#include "game/flow/GameManager.hpp"
#include "game/flow/PlayerProgressHelper.hpp"
#include "game/menu/RecordKeeper.hpp"

#include "engine/input/InputSystem.hpp"
#include "engine/tween/TweenManager.hpp"

#include "tests/game/GameFixture.hpp"
#include "tests/game/screens/GameScreens.hpp"
#include "tests/support/ShippedTutorial.hpp"

#include <filesystem>

namespace {

// The menu as a player reaches it: the gameplay screen's menu button, Escape, and taps on the
// panels' buttons.
class GameMenuTest : public GameFixture {
protected:
    [[nodiscard]] GUIScreen* screen(GUIScreenType type) const {
        return GameScreens(scene()).open(type);
    }
    // A tap on a named button of an open screen, then time for the panels to fade and the UI
    // lock after a tap to pass.
    void tapButton(GUIScreenType type, const std::string& name) {
        GUIScreen* open = screen(type);
        ASSERT_NE(open, nullptr) << "no screen " << guiScreenTypeName(type);
        tap(GameScreens::centre(*open, name));
        advance(0.5);
    }
    void openMenu() {
        settle();
        tapButton(GUIScreenType::Gameplay, "Menu");
    }
    void escape() {
        scene().input().keyboard().setKey(engine::Key::Escape, true);
        frames(1);
        scene().input().keyboard().setKey(engine::Key::Escape, false);
        advance(0.5);
    }
    [[nodiscard]] GameMenu& menu() const { return *scene().findComponent<GameMenu>(); }
};

TEST_F(GameMenuTest, TheMenuButtonPausesTheGameUntilResume) {
    openMenu();
    ASSERT_NE(screen(GUIScreenType::Pause), nullptr);
    EXPECT_TRUE(menu().IsOpen());
    EXPECT_FALSE(input().InputEnabled());
    const double frozen = scene().time().time;
    advance(1.0);
    EXPECT_EQ(scene().time().time, frozen) << "game time runs under the menu";

    tapButton(GUIScreenType::Pause, "Resume");
    EXPECT_EQ(screen(GUIScreenType::Pause), nullptr);
    EXPECT_FALSE(menu().IsOpen());
    EXPECT_TRUE(input().InputEnabled());
    advance(0.5);
    EXPECT_GT(scene().time().time, frozen);
}

TEST_F(GameMenuTest, ThePanelOpensWithTheSettingsCaptions) {
    GameSettings::SetSoundOn(platform().preferences(), false);
    openMenu();
    const GUIScreen* pause = screen(GUIScreenType::Pause);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(GameScreens::text(*pause, "SoundCaption"), "Sound: off");
    EXPECT_EQ(GameScreens::text(*pause, "VibrationCaption"), "Vibration: on");
}

TEST_F(GameMenuTest, EscapeClosesTheTopPanelFirstAndOpensTheMenuAgain) {
    settle();
    escape();
    ASSERT_TRUE(menu().IsOpen());
    tapButton(GUIScreenType::Pause, "Records");
    ASSERT_NE(screen(GUIScreenType::Records), nullptr);
    escape();
    EXPECT_EQ(screen(GUIScreenType::Records), nullptr);
    EXPECT_TRUE(menu().IsOpen());
    escape();
    EXPECT_FALSE(menu().IsOpen());
    EXPECT_TRUE(input().InputEnabled());
    escape();
    EXPECT_TRUE(menu().IsOpen());
}

TEST_F(GameMenuTest, AskedForDuringAMoveTheMenuOpensOnceTheBoardIsAtRest) {
    settle();
    Rows rows = quietBoard(5);
    put(rows, {0, 0}, 3);
    put(rows, {1, 0}, 3);
    put(rows, {2, 1}, 3);
    put(rows, {3, 4}, 3); // a second chain, in columns that do not fall
    put(rows, {4, 4}, 3);
    put(rows, {4, 5}, 3);
    setBoard(rows);
    drag({{0, 0}, {1, 0}, {2, 1}}); // merges, falls and refills for a while
    frames(1);
    GameMenu& m = menu();
    m.Open();
    EXPECT_FALSE(m.IsOpen()) << "opened during a move";
    advance(2.5);
    EXPECT_TRUE(m.IsOpen());
}

TEST_F(GameMenuTest, AskedForWhileANewBoardFallsInTheMenuWaitsForTheLastTile) {
    openMenu();
    tapButton(GUIScreenType::Pause, "NewGame");
    tapButton(GUIScreenType::NewGameConfirm, "Confirm");
    for (int frame = 0; frame < 600 && !(input().InputEnabled() && !grid().Numbers().empty());
         ++frame)
        frames(1);
    ASSERT_TRUE(input().InputEnabled()) << "the new board never took input";
    GameMenu& m = menu();
    m.Open();
    for (int frame = 0; frame < 180 && !m.IsOpen(); ++frame)
        frames(1);
    ASSERT_TRUE(m.IsOpen());
    const engine::TweenManager& tweens = scene().tweens();
    const auto& numbers = grid().Numbers();
    for (int x = 0; x < numbers.width(); ++x)
        for (int y = 0; y < numbers.height(); ++y)
            EXPECT_EQ(tweens.activeCount(numbers(x, y)->object()), 0u)
                << "the tile at (" << x << ", " << y << ") stopped mid-fall under the menu";
}

TEST_F(GameMenuTest, AskedForOverTheLoseScreenTheMenuStaysShut) {
    settle();
    setBoard(quietBoard(5));
    endChecks(); // no move is left
    advance(2.0);
    ASSERT_NE(screen(GUIScreenType::GameoverLose), nullptr);
    escape();
    advance(2.0);
    EXPECT_FALSE(menu().IsOpen());
}

TEST_F(GameMenuTest, OpeningSavesOnceAndAPauseUnderTheMenuWritesNothingMore) {
    settle();
    std::filesystem::remove(saveFile());
    escape();
    ASSERT_TRUE(std::filesystem::exists(saveFile())) << "opening the menu did not save";
    std::filesystem::remove(saveFile());
    scene().pause(true); // the application loses focus under the menu
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
    scene().pause(false);
    escape();
    scene().pause(true);
    EXPECT_TRUE(std::filesystem::exists(saveFile()));
}

TEST_F(GameMenuTest, NewGameAsksFirstThenDealsAFreshBoardKeepingTheBestScore) {
    settle();
    game().SetPoints(40);
    const Rows before = boardValues();
    const int played = scene().findComponent<RecordKeeper>()->Records().GamesPlayed;
    openMenu();

    tapButton(GUIScreenType::Pause, "NewGame");
    tapButton(GUIScreenType::NewGameConfirm, "Cancel");
    EXPECT_EQ(screen(GUIScreenType::NewGameConfirm), nullptr);
    EXPECT_TRUE(menu().IsOpen());
    EXPECT_EQ(boardValues(), before);

    tapButton(GUIScreenType::Pause, "NewGame");
    tapButton(GUIScreenType::NewGameConfirm, "Confirm");
    settle();
    EXPECT_FALSE(menu().IsOpen());
    EXPECT_EQ(screen(GUIScreenType::Pause), nullptr);
    EXPECT_NE(boardValues(), before);
    EXPECT_EQ(game().Progress.Points, 0);
    EXPECT_EQ(game().Progress.BestPoints, 40);
    EXPECT_EQ(scene().findComponent<RecordKeeper>()->Records().GamesPlayed, played + 1);
    EXPECT_TRUE(input().InputEnabled());
}

// A player who finished the shipped tutorial long ago and asks to see it again.
class HowToPlayTest : public GameMenuTest {
protected:
    void SetUp() override {
        PlayerProgress done;
        done.tutorialLevel = static_cast<int>(shippedLevels().size());
        PlayerProgressHelper::SetDataFolder(dataFolder.path());
        ASSERT_TRUE(PlayerProgressHelper::SavePlayerProgress(done));
        tutorialFromAssets = true;
        startGame();
    }
    // Follows the hand on every board level and taps every next button.
    void followTheTutorial() {
        for (const TutorialLevelSO* level : LevelsConfiguration::Instance()->AllLevels) {
            settle();
            if (level->GenerateBoard)
                drag(shownChain(*level));
            else
                tapButton(GUIScreenType::Tutorial, "NextButton");
        }
        settle();
    }
};

TEST_F(HowToPlayTest, TheTutorialPlaysAgainAndTheStoredGameComesBackAsItWas) {
    settle();
    game().SetPoints(23);
    game().UpdateProgress();
    const Rows board = boardValues();
    openMenu();
    const std::string save = dataFolder.read("krelpp");
    tapButton(GUIScreenType::Pause, "HowToPlay");
    settle();
    ASSERT_TRUE(game().TutorialLevel().isTutorial);
    EXPECT_NE(screen(GUIScreenType::Tutorial), nullptr);

    followTheTutorial();
    EXPECT_FALSE(game().TutorialLevel().isTutorial);
    EXPECT_EQ(boardValues(), board);
    EXPECT_EQ(game().Progress.Points, 23);
    EXPECT_NE(screen(GUIScreenType::Gameplay), nullptr);
    EXPECT_EQ(dataFolder.read("krelpp"), save) << "the tutorial wrote the save file";
}

TEST_F(HowToPlayTest, QuittingInTheReplayedTutorialKeepsTheStoredGame) {
    settle();
    game().SetPoints(23);
    game().UpdateProgress();
    const Rows board = boardValues();
    openMenu();
    tapButton(GUIScreenType::Pause, "HowToPlay");
    settle();
    ASSERT_TRUE(game().TutorialLevel().isTutorial);

    restartGame();
    settle();
    EXPECT_FALSE(game().TutorialLevel().isTutorial);
    EXPECT_EQ(boardValues(), board);
    EXPECT_EQ(game().Progress.Points, 23);
}

} // namespace
