#pragma once

#include <string>

namespace engine {
class Preferences;
}

// The player's records over all games of one mode, kept in the preferences store (the save file
// holds only the game in progress). Classic's keys are the ones the records had before the modes
// came ("records.gamesWon"); another mode's carry its name ("records.relaxed.gamesWon"). Values
// read back are clamped to be at least 0, so a damaged store gives records that can only grow from
// there; the counts stop at the largest int (RecordKeeper).
struct PlayerRecords {
    int GamesPlayed = 0;
    int GamesWon = 0;
    int BestScore = 0;
    int HighestTile = 0;
    int LongestChain = 0;
    int Undos = 0; // moves taken back

    [[nodiscard]] static PlayerRecords Load(const engine::Preferences& preferences,
                                            const std::string& mode);
    // Set in the store and written to its file.
    void Save(engine::Preferences& preferences, const std::string& mode) const;

private:
    [[nodiscard]] static std::string Key(const std::string& mode, const char* field);
};
