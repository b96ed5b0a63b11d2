#include "game/menu/GameMenu.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/chain/InputManager.hpp"
#include "game/chain/UndoController.hpp"
#include "game/config/AssetsConfiguration.hpp"
#include "game/config/GameSettings.hpp"
#include "game/config/GameplayConfiguration.hpp"
#include "game/flow/GameManager.hpp"
#include "game/flow/PlayerProgressHelper.hpp"
#include "game/menu/RecordKeeper.hpp"
#include "game/templates/ScreenLayout.hpp"

#include "engine/render/TrailRenderer.hpp"
#include "engine/ui/Image.hpp"

#include "engine/input/InputSystem.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/tween/TweenManager.hpp"

#include "tests/game/GameFixture.hpp"
#include "tests/game/screens/GameScreens.hpp"
#include "tests/support/ShippedTutorial.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>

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
        // The assertion leaves only this helper: after a missing screen the calling test goes on,
        // with the failure recorded.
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
        // The key is down for one frame and up during the wait, so that each call counts as one
        // new press.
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
    // Game time must stay exactly equal through a second of frames, yet the panel still answers
    // taps: the Resume button below works while this clock stands.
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
    EXPECT_EQ(GameScreens::text(*pause, "HintsCaption"), "Hints: on");

    tapButton(GUIScreenType::Pause, "Hints");
    EXPECT_EQ(GameScreens::text(*pause, "HintsCaption"), "Hints: off");
    EXPECT_FALSE(
        GameSettings::HintsOn(engine::Preferences(dataFolder.path().string()), game().Mode()))
        << "the switch is remembered in the preferences' file";
}

// The row of the switch the device leaves to the player: vibration where it can vibrate (a
// browser), the dark look where the system does not choose it (a desktop).
TEST_F(GameMenuTest, TheMenuOffersOnlyTheSwitchesTheDeviceLeavesOpen) {
    struct Case {
        const char* name;
        bool canVibrate;
        std::optional<bool> systemDark;
        bool vibration;
        bool darkLook;
    } cases[] = {
        {"desktop", false, std::nullopt, false, true},
        {"browser", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform().setCanVibrate(c.canVibrate);
        platform().setPrefersDarkColours(c.systemDark);
        openMenu();
        const GUIScreen* pause = screen(GUIScreenType::Pause);
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(GameScreens::element(*pause, "Vibration").activeSelf(), c.vibration);
        EXPECT_EQ(GameScreens::element(*pause, "DarkLook").activeSelf(), c.darkLook);
        tapButton(GUIScreenType::Pause, "Resume");
    }
}

// On the desktop the switch turns the dark look on and off at once, under the open menu, and
// the choice is kept in the preferences.
TEST_F(GameMenuTest, TheDarkLookSwitchRecoloursAtOnceAndIsRemembered) {
    openMenu();
    const engine::Material& seven = AssetsConfiguration::Instance()->GetApropirateColor(7);
    for (const bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "on" : "off");
        tapButton(GUIScreenType::Pause, "DarkLook");
        EXPECT_EQ(GameSettings::DarkOn(platform().preferences()), dark);
        EXPECT_EQ(AssetsConfiguration::Instance()->DarkShown(), dark);
        EXPECT_EQ(seven.color, (dark ? AssetsConfiguration::Instance()->Dark
                                     : AssetsConfiguration::Instance()->Light)
                                   .materials[7]
                                   .color);
        const GUIScreen* pause = screen(GUIScreenType::Pause);
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(GameScreens::text(*pause, "DarkCaption"),
                  dark ? "Dark look: on" : "Dark look: off");
        const glm::vec4 card =
            GameScreens::element(*pause, "Card").getComponent<engine::Image>()->color();
        EXPECT_EQ(card == ScreenLayout::Card, !dark);
    }
    tapButton(GUIScreenType::Pause, "DarkLook");
    restartGame();
    EXPECT_TRUE(AssetsConfiguration::Instance()->DarkShown()) << "the switch is forgotten";
}

// The menu opened the moment the board comes to rest after a merge: the trails of the tiles
// that fell in go with the move, and none stands frozen under the panel.
TEST_F(GameMenuTest, NoTrailOutlivesTheMoveUnderTheMenu) {
    settle();
    Rows rows = quietBoard(11);
    for (int x = 0; x < 3; ++x)
        put(rows, {x, 0}, 3);
    // A pair of 1s keeps a move after this one, so that no lose screen comes.
    put(rows, {3, 5}, 1);
    put(rows, {4, 5}, 1);
    setBoard(rows);
    drag({{0, 0}, {1, 0}, {2, 0}});
    const auto trailPoints = [&] {
        int points = 0;
        for (const engine::TrailRenderer* trail : scene().findComponents<engine::TrailRenderer>())
            points += trail->pointCount();
        return points;
    };
    int most = 0;
    for (int frame = 0; frame < 600 && !menu().CanOpen(); ++frame) {
        frames(1);
        most = std::max(most, trailPoints());
    }
    ASSERT_TRUE(menu().CanOpen());
    ASSERT_GT(most, 0) << "the fall left no trail to look at";
    menu().Open();
    advance(0.5);
    ASSERT_TRUE(menu().IsOpen());
    EXPECT_EQ(trailPoints(), 0);
}

TEST_F(GameMenuTest, EscapeClosesTheTopPanelFirstAndOpensTheMenuAgain) {
    settle();
    escape();
    ASSERT_TRUE(menu().IsOpen());
    tapButton(GUIScreenType::Pause, "Records");
    ASSERT_NE(screen(GUIScreenType::Records), nullptr);
    // From here each Escape takes away one layer, first Records, then the menu itself. With
    // nothing left to close, the next one opens the menu again.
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
    // The first three 3s are the move that is played. The other three keep a move on the board
    // after the merge, so that the game is not lost, which would keep the menu shut.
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
    // Open() is not called again: the one request made during the move must be remembered and
    // carried out when the tiles have come to rest.
    advance(2.5);
    EXPECT_TRUE(m.IsOpen());
}

TEST_F(GameMenuTest, AskedForWhileANewBoardFallsInTheMenuWaitsForTheLastTile) {
    openMenu();
    tapButton(GUIScreenType::Pause, "NewGame");
    tapButton(GUIScreenType::NewGameConfirm, "Classic");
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

// A new board is dealt for longer than the 3 s a wish to open waits during a move: the wish
// waits for it, as it does for a merge.
TEST_F(GameMenuTest, EscapeWhileANewGameIsDealtOpensTheMenuOnceTheBoardRests) {
    openMenu();
    tapButton(GUIScreenType::Pause, "NewGame");
    GUIScreen* question = screen(GUIScreenType::NewGameConfirm);
    ASSERT_NE(question, nullptr);
    tap(GameScreens::centre(*question, "Classic"));
    // At once, while the question still fades out.
    ASSERT_TRUE(grid().IsDealing());
    escape();
    EXPECT_FALSE(menu().IsOpen());
    settle();
    frames(1);
    EXPECT_TRUE(menu().IsOpen());
    EXPECT_FALSE(grid().IsDealing());
    EXPECT_FALSE(grid().TilesMoving());
}

TEST_F(GameMenuTest, AskedForOverTheLoseScreenTheMenuStaysShut) {
    settle();
    setBoard(quietBoard(5));
    endChecks(); // no move is left
    advance(2.0);
    ASSERT_NE(screen(GUIScreenType::GameoverLose), nullptr);
    escape();
    // Escape has already waited half a second; two more give a request that was merely postponed
    // the time to show itself.
    advance(2.0);
    EXPECT_FALSE(menu().IsOpen());
}

TEST_F(GameMenuTest, OpeningSavesOnceAndAPauseUnderTheMenuWritesNothingMore) {
    settle();
    // Removing the file first makes its existence a sign of a new write. The same is done again
    // below, before the pause under the open menu.
    std::filesystem::remove(saveFile());
    escape();
    ASSERT_TRUE(std::filesystem::exists(saveFile())) << "opening the menu did not save";
    std::filesystem::remove(saveFile());
    scene().pause(true); // the application loses focus under the menu
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
    scene().pause(false);
    // This Escape closes the menu. A save file is expected after the next pause, so the missing
    // write above is tied to the open menu and not to pausing as such.
    escape();
    scene().pause(true);
    EXPECT_TRUE(std::filesystem::exists(saveFile()));
}

// The records say the highest tile is one the player made: the dealt tiles may be higher.
TEST_F(GameMenuTest, TheRecordsNameTheHighestTileMade) {
    platform().preferences().setInt("records.highestTile", 4);
    platform().preferences().save();
    restartGame();
    openMenu();
    tapButton(GUIScreenType::Pause, "Records");
    const GUIScreen* records = screen(GUIScreenType::Records);
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(GameScreens::text(*records, "HighestTile"), "Highest tile made: 4");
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
    tapButton(GUIScreenType::NewGameConfirm, "Classic");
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
    // The save has to be on disk before startGame(), and the helper has to know the folder before
    // it can write there. A tutorialLevel equal to the number of shipped levels marks the tutorial
    // as finished, so the game starts in normal play.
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
        // Expects the tutorial to stand at its first level, since it walks the configured list in
        // order. Each level has to settle before its chain is dragged or its button is tapped.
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
    // Opening the menu writes the save, so it is read only now. The replay must leave this text
    // exactly as it is.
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

    // Restarts in the middle of the replay. The save still describes a finished tutorial and 23
    // points, so normal play must come up and not the level that was being replayed.
    restartGame();
    settle();
    EXPECT_FALSE(game().TutorialLevel().isTutorial);
    EXPECT_EQ(boardValues(), board);
    EXPECT_EQ(game().Progress.Points, 23);
}

} // namespace

namespace {

// Three modes of different boards, as the player meets them on the new-game question.
class GameMenuModesTest : public GameMenuTest {
protected:
    void SetUp() override {
        modes = {
            {"Relaxed", {4, 5}, {1, 4}}, {"Classic", {5, 6}, {1, 6}}, {"Expert", {6, 7}, {3, 6}}};
        startGame();
    }
    void newGame(const std::string& mode) {
        openMenu();
        tapButton(GUIScreenType::Pause, "NewGame");
        tapButton(GUIScreenType::NewGameConfirm, mode);
        settle();
    }
    [[nodiscard]] const PlayerRecords& records() const {
        return scene().findComponent<RecordKeeper>()->Records();
    }
};

// Each mode's button has a note of its board and helps from the configuration; the mode in
// play is marked, after a new game in another mode too.
TEST_F(GameMenuModesTest, TheQuestionNotesEachModesBoardAndMarksTheModeInPlay) {
    GameplayConfiguration::Instance()->Modes[2].Undo = false;
    GameplayConfiguration::Instance()->Modes[2].Hints = false;
    settle();
    struct Case {
        const char* mode;
        const char* note;
    };
    const Case classic[] = {{"Relaxed", "4 x 5 tiles, undo and hints"},
                            {"Classic", "Now: 5 x 6 tiles, undo and hints"},
                            {"Expert", "6 x 7 tiles, no undo, no hints"}};
    const Case expert[] = {{"Relaxed", "4 x 5 tiles, undo and hints"},
                           {"Classic", "5 x 6 tiles, undo and hints"},
                           {"Expert", "Now: 6 x 7 tiles, no undo, no hints"}};
    for (const auto* cases : {classic, expert}) {
        openMenu();
        tapButton(GUIScreenType::Pause, "NewGame");
        const GUIScreen* question = screen(GUIScreenType::NewGameConfirm);
        ASSERT_NE(question, nullptr);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(cases[i].mode);
            EXPECT_EQ(GameScreens::text(*question, std::string(cases[i].mode) + "Note"),
                      cases[i].note);
        }
        tapButton(GUIScreenType::NewGameConfirm, "Expert");
        settle();
    }
}

TEST_F(GameMenuModesTest, EachModeDealsItsBoardAndKeepsItsOwnRecords) {
    settle();
    ASSERT_EQ(game().Mode().Name, "Classic") << "no mode stored";
    game().SetPoints(40);
    struct Case {
        const char* mode;
        int best;   // the best score the game carries: the mode's own
        int played; // games of the mode, this one counted
    } cases[] = {{"Relaxed", 0, 1}, {"Expert", 0, 1}, {"Relaxed", 7, 2}, {"Classic", 40, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        newGame(c.mode);
        const GameMode& mode = GameplayConfiguration::Instance()->Mode(c.mode);
        EXPECT_EQ(game().Mode().Name, c.mode);
        EXPECT_EQ(GameSettings::ModeName(platform().preferences()), c.mode);
        ASSERT_EQ(grid().Numbers().width(), mode.GridSize.x);
        ASSERT_EQ(grid().Numbers().height(), mode.GridSize.y);
        for (const auto& row : boardValues())
            for (const int value : row) {
                EXPECT_GE(value, mode.RandRange.x);
                EXPECT_LT(value, mode.RandRange.y);
            }
        EXPECT_EQ(game().Progress.BestPoints, c.best);
        EXPECT_EQ(records().GamesPlayed, c.played);
        EXPECT_EQ(scene().findComponent<UndoController>()->Allowed(), mode.Undo);
        if (std::string(c.mode) == "Relaxed")
            game().SetPoints(7);
    }
    // Relaxed's best from its first game, kept under its own keys.
    EXPECT_EQ(PlayerRecords::Load(platform().preferences(), "Relaxed").BestScore, 7);
    EXPECT_EQ(platform().preferences().getInt("records.relaxed.gamesPlayed"), 2);
    EXPECT_EQ(platform().preferences().getInt("records.gamesPlayed"), 2) << "Classic's keys";

    // The game goes on in its mode after a quit.
    newGame("Expert");
    const Rows before = boardValues();
    restartGame();
    settle();
    EXPECT_EQ(game().Mode().Name, "Expert");
    EXPECT_EQ(boardValues(), before);
}

} // namespace
