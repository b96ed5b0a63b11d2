#pragma once

// Event names of the game's message bus, with their payloads.
struct Message {
    static constexpr const char* PreGameStateChange =
        "PreGameStateChange"; // GameState new, previous
    static constexpr const char* PostGameStateChange =
        "PostGameStateChange";                                    // GameState new, previous
    static constexpr const char* LockInput = "LockInput";         // bool lock
    static constexpr const char* BuildNewLevel = "BuildNewLevel"; // bool restore from save
    static constexpr const char* BuildNewTutorialLevel =
        "BuildNewTutorialLevel"; // const TutorialLevelSO*
    static constexpr const char* SetNormalColors = "SetNormalColors";
    static constexpr const char* IncreaseNumber = "IncreaseNumber";
    static constexpr const char* UpdatePoints = "UpdatePoints";
    static constexpr const char* SaveProgress = "SaveProgress";
    static constexpr const char* Win = "Win";
    static constexpr const char* Fail = "Fail";
    static constexpr const char* GUIPanelChange = "GUIPanelChange";
    // bool changed: false just before the mode of normal play changes, true just after.
    static constexpr const char* ModeChange = "ModeChange";
    // The player turned the dark-look switch: the look is chosen again.
    static constexpr const char* LookSwitched = "LookSwitched";
    // The configuration's materials wear another look: what painted itself repaints.
    static constexpr const char* LookChanged = "LookChanged";
    // Goals after the first 10: a later game's first 10 (GridController's win test), a tile above
    // 10 higher than any made before (RecordKeeper, at the end of the move that made it).
    static constexpr const char* AnotherTen = "AnotherTen";
    static constexpr const char* NewHighestTile = "NewHighestTile"; // int the tile's value
    // A move was taken back (UndoController), after the board and the score went back.
    static constexpr const char* Undo = "Undo";
    static constexpr const char* UndoAvailable = "UndoAvailable"; // bool a move is kept
};
