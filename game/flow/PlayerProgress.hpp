#pragma once

#include "game/flow/GridSave.hpp"

#include <chrono>
#include <vector>

// The player's record, kept for the whole run and stored between runs in the save file.
struct PlayerProgress {
    // A local wall-clock moment; the zero date-time is year 1, January 1, 00:00:00.
    using DateTime = std::chrono::sys_time<std::chrono::microseconds>;
    static constexpr DateTime ZeroDateTime() {
        return std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1};
    }

    bool Winned = false;   // a tile of 10 has been made; never set back
    int Points = 0;        // score of the game in progress
    int BestPoints = 0;    // highest Points ever
    int Level = 0;         // wins since the last loss or restart
    int tutorialLevel = 0; // index of the next tutorial level
    bool SaveExists = false;
    std::vector<GridSave> Grid; // the stored board, one element per column
    double appQuitTime = 0.0;   // minutes since the zero date-time of the last pause or quit
    DateTime appQuitDateTime = ZeroDateTime(); // the same moment; not stored

    // The level counted from 1.
    [[nodiscard]] int GUILevel() const { return Level + 1; }
    // appQuitDateTime := the zero date-time plus appQuitTime minutes; a time out of the clock's
    // range gives the zero date-time.
    void FillData();
    // Whether minutes since the zero date-time name a moment of the clock: from the zero
    // date-time to the end of year 9999.
    [[nodiscard]] static bool QuitTimeInRange(double minutes);
};
