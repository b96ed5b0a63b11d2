#pragma once

#include "game/menu/PlayerRecords.hpp"

#include "engine/core/Component.hpp"

#include <string>

class GameManager;
class LevelController;

// Keeps the player's records as games are played: a game counts as played when its first board
// is dealt (a board restored from the save file is the same game), as won when its first 10 is
// made (with the win screen or, in a later game, as "AnotherTen"); the best score, the highest
// tile a merge made and the longest accepted chain follow the moves, and every move taken back
// counts. A merge that makes a tile above 10 higher than any before is announced as
// "NewHighestTile" at the end of its move.
// Tutorial play counts for nothing. Each mode has records of its own: these are the ones of the
// mode being played. Each change is written to the preferences store at once.
class RecordKeeper : public engine::Component {
public:
    void Constructor(::GameManager* gameManager, ::LevelController* levelController);

    [[nodiscard]] const PlayerRecords& Records() const { return m_records; }

protected:
    void inject(const engine::Container& c) override;
    void onEnable() override;
    void onDisable() override;

private:
    void OnBuildNewLevel(bool restore);
    void OnChainReleased();
    void OnWin();
    void OnFail();
    // Before a change, the records of the mode being left are saved; after it, the new mode's
    // are read and its best score goes into the record.
    void OnModeChange(bool changed);
    // The records of the mode being played.
    void Load();
    void OnUndo();
    void OnMoveSaved();
    [[nodiscard]] bool Counting() const;
    void Save();
    // One more of the count, outside the tutorial, written at once.
    void CountOne(int PlayerRecords::*count);

    ::GameManager* gameManager = nullptr;
    ::LevelController* levelController = nullptr;
    PlayerRecords m_records;
    std::string m_mode; // whose records m_records are
    // The new highest tile the move being resolved makes; 0 for none.
    int m_newHighest = 0;
};
