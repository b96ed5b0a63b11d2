#pragma once

#include "game/flow/GameState.hpp"
#include "game/flow/PlayerProgress.hpp"
#include "game/flow/PlayerProgressHelper.hpp"

#include "engine/core/Component.hpp"

#include <optional>
#include <string>

struct GameMode;
class SavedBoard;
class ScreenRequests;
class TutorialLevelSO;

namespace engine {
class Preferences;
}

// Owns the flow of play: the player's progress record, the game state, the choice between a
// tutorial level and a normal level, the mode of normal play, level starts, and the answers to
// "Win" and "Fail".
//
// The mode lives in the preferences (the save file holds only the game): a game goes on in the
// mode it was started in, a new player's first game after the tutorial is Relaxed, and the best
// score the record carries is that of the mode being played.
class GameManager : public engine::Component {
public:
    struct TutorialLevelInfo {
        bool isTutorial = false;
        const TutorialLevelSO* level = nullptr;
    };

    PlayerProgress Progress;

    void Constructor(const SavedBoard* board, ScreenRequests* screens);

    // Tutorial play with the level at Progress.tutorialLevel while that index is below the
    // number of tutorial levels; normal play otherwise. Computed afresh on every read.
    [[nodiscard]] TutorialLevelInfo TutorialLevel() const;
    // What the save file held when the game started.
    [[nodiscard]] PlayerProgressHelper::Found SaveFound() const { return m_saveFound; }
    // The mode of the game in progress (the board it is dealt on).
    [[nodiscard]] const GameMode& Mode() const;
    // The next new game (a restart after this call) is played in the named mode.
    void ChooseMode(const std::string& name);
    [[nodiscard]] int Points() const { return Progress.Points; }
    // Also raises BestPoints when v exceeds it, outside the tutorial.
    void SetPoints(int v);
    // Points + points, held at the limits of a 32-bit score instead of wrapping.
    void AddPoints(int points);
    [[nodiscard]] GameState PreviousGameState() const { return _previousGameState; }
    [[nodiscard]] GameState GetGameState() const { return _gameState; }
    // Broadcasts "PreGameStateChange" and "PostGameStateChange" around the change.
    void SetGameState(GameState v);

    // Starts the level-start routine; its first step runs inside this call.
    engine::RoutineHandle StartLevel();
    void LoadNormalLevel();
    void LoadTutorialLevel(const TutorialLevelSO* tutorialLevel);
    void OnLevelWin();
    // A later game's first 10 counts a level as a win does, without the win screen.
    void OnAnotherTen();
    void OnLevelLose();
    void UpdateProgress();
    void SaveGame();
    void ClearSaveData();
    void OnQuitTimeSave();
    // Plays the tutorial levels again from the first: the record as it is now is kept aside and
    // comes back when the last level is done, so the tutorial (which saves nothing) cannot
    // overwrite the game in progress. The caller then clears the board (the restart routine).
    void ReplayTutorial();

protected:
    void onCreate() override;
    void inject(const engine::Container& c) override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onPause(bool paused) override;
    void onQuit() override;

private:
    engine::Routine LevelStart();
    // Stores the mode; "ModeChange" before and after (the records keeper gives the record the
    // new mode's best score).
    void SetMode(const std::string& name);
    [[nodiscard]] engine::Preferences& Preferences() const;

    GameState _previousGameState = GameState::Menu;
    const SavedBoard* board = nullptr;
    ScreenRequests* screens = nullptr;
    GameState _gameState = GameState::Menu;
    // The game in progress while the tutorial is played again.
    std::optional<PlayerProgress> m_storedGame;
    // A second pause without a resume between them writes nothing again.
    bool m_paused = false;
    PlayerProgressHelper::Found m_saveFound = PlayerProgressHelper::Found::NoFile;
    std::string m_mode;
    // The mode the next new game is dealt in, when it is not the one being played.
    std::optional<std::string> m_nextMode;
    // The level started last was a tutorial level.
    bool m_inTutorial = false;
};
