#pragma once

#include "game/config/GUIScreenType.hpp"

#include "engine/core/Component.hpp"

#include <optional>
#include <string>

class GameManager;
class GridController;
class GUIManager;
class InputManager;

namespace engine {
class Preferences;
}

// The menu around the board: the pause panel with its choices (resume, a new game in a mode
// chosen on the question, the tutorial again, the records, sound, vibration or the dark look,
// and hints), opened by the gameplay screen's menu button or by Escape (a phone's back button),
// which also closes it again.
//
// While the panel is open the game is paused: game time stands still, board input is locked,
// and the game is told it was paused once (which stamps the quit time and writes the save
// file, as leaving the application does). The menu opens only over a settled board of normal
// play with no result screen, so closing it hands back a board at rest.
class GameMenu : public engine::Component {
public:
    void Constructor(::GameManager* gameManager, ::GUIManager* guiManager,
                     ::GridController* gridController);

    [[nodiscard]] bool IsOpen() const { return m_open; }
    // Opens the menu at once when CanOpen(), or as soon as it can within three seconds (a tap on
    // the menu button is also a touch of the board, which makes a move of its own).
    void Open();
    // The board is at rest in normal play (input back and no tile still falling or turning), no
    // result screen shows, and the menu is closed.
    [[nodiscard]] bool CanOpen() const;
    // Resumes the game.
    void Close();
    // Escape: closes the records or the question if one is showing, else closes or opens the
    // menu.
    void Back();

    void AskNewGame();
    void CancelNewGame();
    // Closes the menu and clears the board through the restart path: a fresh game in the named
    // mode, with the records kept.
    void StartNewGame(const std::string& mode);
    // Closes the menu and plays the tutorial levels again; the game in progress comes back
    // after the last one, as it was.
    void ReplayTutorial();
    void ShowRecords();
    void CloseRecords();
    void ToggleSound();
    void ToggleVibration();
    // The dark look's switch, where the device leaves the choice to the player.
    void ToggleDarkLook();
    // The hint's switch of the mode in play.
    void ToggleHints();

protected:
    void inject(const engine::Container& c) override;
    void onUpdate() override;

private:
    void TryOpen();
    void Toggle(bool (*get)(const engine::Preferences&), void (*set)(engine::Preferences&, bool));
    void ShowOverMenu(GUIScreenType type);
    void OpenNow();
    void RefreshPanel();
    [[nodiscard]] InputManager* Input() const;

    ::GameManager* gameManager = nullptr;
    ::GUIManager* guiManager = nullptr;
    ::GridController* gridController = nullptr;
    bool m_open = false;
    // When Open() was asked for and not yet done, in unscaled seconds.
    std::optional<double> m_openAskedAt;
    float m_timeScaleBefore = 1.0f;
};
