#pragma once

#include <string>

enum class GUIScreenType : int {
    Gameplay = 0,
    GameoverWin = 1,
    GameoverLose = 2,
    CoinsCollection = 3,
    Reshuffle = 4,
    Tutorial = 5,
    // The menu around the board: the pause panel, the player's records, the question before
    // a new game.
    Pause = 6,
    Records = 7,
    NewGameConfirm = 8,
    Example = 9999,
};

enum class PanelType : int { Screen = 0, Popup = 1 };

// The enum's name, or the number for a value without one.
[[nodiscard]] std::string guiScreenTypeName(GUIScreenType type);
