#pragma once

#include "game/flow/PlayerProgress.hpp"

#include <filesystem>
#include <string>

// Reads and writes the save file "krelpp" in the data folder: one line of Base64 holding the
// record's JSON. A file it cannot read is kept beside it ("krelpp.corrupt-<time>", the newest
// few of them) and replaced by a fresh record; a write goes through a temporary file, so a
// failed write keeps the old one.
class PlayerProgressHelper {
public:
    // The persistent data folder (the platform's); the working folder until it is set.
    static void SetDataFolder(std::filesystem::path folder);
    // The data folder followed by "/krelpp".
    [[nodiscard]] static std::string SaveFilePath();
    // The highest tile value a stored board may hold: play reaches far less (each value takes
    // as many tiles of the one below it), and two digits still fit a tile's face.
    static constexpr int MaxStoredValue = 99;

    // What ReadPlayerProgress found in the data folder.
    enum class Found {
        Stored,            // a record, read as stored
        NoFile,            // nothing: a new player, given a fresh record
        Unreadable,        // a file it could not read, kept aside; a fresh record instead
        BoardDropped,      // a record whose board cannot be played (a cell below 0 or above
                           // MaxStoredValue, ragged columns): the file kept aside, the record read
                           // without its board, score and level
        FolderUnreachable, // a data folder that cannot be searched (its line is the data
                           // folder's): a fresh record, nothing written or kept
    };

    // The stored record; a fresh one (written at once) when there is none or it is unreadable.
    // A negative tutorialLevel is read as 0. found, when given, tells which case it was.
    [[nodiscard]] static PlayerProgress ReadPlayerProgress(Found* found = nullptr);
    // False, with a logged reason, when the file could not be replaced; the previous file
    // stays as it was then.
    static bool SavePlayerProgress(const PlayerProgress& progress);
    // Deletes the save file and what lies beside it: the kept damaged copy and a temporary file
    // left by a cut write hold the player's data too. No file is as good as a deleted one.
    static void DeleteSaveFiles();
};
