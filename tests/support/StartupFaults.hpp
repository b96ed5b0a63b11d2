#pragma once

#include "tests/support/AssetFault.hpp"

// Faults in a copy of the shipped assets that must each stop start-up with one line, before
// anything is built or written: templates of the wrong kind, numbers beyond their bounds,
// tutorial levels that can never be finished, and the assets the game does not read.
inline constexpr AssetFault kStartupFaults[] = {
    // Templates that are registered but build the wrong thing.
    {"tile template that builds a screen", "_Configuration/Assets.json", "\"NumberTile\"",
     "\"WinScreen\"",
     "/_Configuration/Assets.json: member \"NumberPrefab\": template \"WinScreen\" builds no "
     "Number on its root"},
    {"hand template that builds a screen", "_Configuration/Assets.json", "\"TutorialHand\"",
     "\"WinScreen\"",
     "/_Configuration/Assets.json: member \"HandPrefab\": template \"WinScreen\" builds no "
     "sprite renderer on its root"},
    {"screen template that builds a tile", "_Configuration/GUI.json", "\"GameplayScreen\"",
     "\"NumberTile\"",
     "/_Configuration/GUI.json: member \"AllGUIScreens[0].Template\": template \"NumberTile\" "
     "builds no GUIScreen on its root"},
    {"screen template of another type", "_Configuration/GUI.json", "\"LoseScreen\"",
     "\"WinScreen\"",
     "/_Configuration/GUI.json: member \"AllGUIScreens[2].Template\": template \"WinScreen\" "
     "builds a screen of type GameoverWin, not GameoverLose"},
    // Numbers beyond their bounds.
    {"board too large for an int", "_Configuration/Gameplay.json", "\"GridSize\": [7, 8]",
     "\"GridSize\": [50000, 50000]",
     "/_Configuration/Gameplay.json: member \"Modes[1].GridSize\": expected 1 to 200 columns and "
     "rows"},
    {"fall that never ends", "_Configuration/Gameplay.json", "\"NumbersFallDownTime\": 0.25",
     "\"NumbersFallDownTime\": 1e9",
     "/_Configuration/Gameplay.json: member \"NumbersFallDownTime\": expected a number from 0 "
     "to 5"},
    {"negative merge step", "_Configuration/Gameplay.json", "\"MergeTime\": 0.12",
     "\"MergeTime\": -0.5",
     "/_Configuration/Gameplay.json: member \"MergeTime\": expected a number from 0 to 5"},
    {"only zeros", "_Configuration/Gameplay.json", "\"RandRange\": [4, 8]", "\"RandRange\": [0, 1]",
     "/_Configuration/Gameplay.json: member \"Modes[0].RandRange\": expected [lowest, one above "
     "the "
     "highest] with 1 <= lowest < highest <= 10"},
    {"negative values", "_Configuration/Gameplay.json", "\"RandRange\": [4, 8]",
     "\"RandRange\": [-5, 0]",
     "/_Configuration/Gameplay.json: member \"Modes[0].RandRange\": expected [lowest, one above "
     "the "
     "highest] with 1 <= lowest < highest <= 10"},
    {"number beyond a double", "_Configuration/Gameplay.json", "0.45", "1e400",
     "/_Configuration/Gameplay.json: not valid JSON"},
    {"colour beyond 1", "_Configuration/Assets.json", "\"#CF1523\"", "[1.5, 0, 0]",
     "/_Configuration/Assets.json: member \"Number1.color\": expected a colour: \"#RRGGBB\", "
     "\"#RRGGBBAA\" or an array of 3 or 4 numbers from 0 to 1"},
    {"repeat start past the levels", "_Configuration/Levels.json", "\"LevelRepeatStartIndex\": 0",
     "\"LevelRepeatStartIndex\": 7",
     "/_Configuration/Levels.json: member \"LevelRepeatStartIndex\": expected 0 to 5, an index "
     "into AllLevels"},
    // Tutorial levels that can never be finished.
    {"board level without a board", "TutorialLevels/2-Pair.json",
     "\"Board\": [\n    [4, 3, 1],\n    [1, 2, 2],\n    [3, 4, 5]\n  ]", "\"Board\": []",
     "/TutorialLevels/2-Pair.json: member \"Board\": missing or empty: a level with "
     "GenerateBoard builds it"},
    {"tile below 1", "TutorialLevels/2-Pair.json", "[4, 3, 1]", "[0, 3, 1]",
     "/TutorialLevels/2-Pair.json: member \"Board[0][0]\": expected a tile value from 1 to 10"},
    {"1 x 1 board", "TutorialLevels/2-Pair.json",
     "\"Board\": [\n    [4, 3, 1],\n    [1, 2, 2],\n    [3, 4, 5]\n  ]", "\"Board\": [[2]]",
     "/TutorialLevels/2-Pair.json: member \"Board\": a 1 x 1 board holds no chain"},
    {"no minimum", "TutorialLevels/2-Pair.json", "\"MinSelectionLength\": 2,", "",
     "/TutorialLevels/2-Pair.json: member \"MinSelectionLength\": missing"},
    {"minimum 0", "TutorialLevels/2-Pair.json", "\"MinSelectionLength\": 2",
     "\"MinSelectionLength\": 0",
     "/TutorialLevels/2-Pair.json: member \"MinSelectionLength\": expected at least 2"},
    {"minimum above the board", "TutorialLevels/2-Pair.json", "\"MinSelectionLength\": 2",
     "\"MinSelectionLength\": 10",
     "/TutorialLevels/2-Pair.json: member \"MinSelectionLength\": expected at most 5: no chain "
     "on this board can be longer (a chain is no longer than its first tile's value)"},
    {"minimum above the start tile", "TutorialLevels/3-Diagonal.json", "\"MinSelectionLength\": 3",
     "\"MinSelectionLength\": 4",
     "/TutorialLevels/3-Diagonal.json: member \"MinSelectionLength\": expected at most 3: no "
     "chain on this board can be longer (a chain is no longer than its first tile's value, and "
     "starts on LegalStartPoint)"},
    {"text page without a button", "TutorialLevels/1-Welcome.json", "\"ContinueButton\": true",
     "\"ContinueButton\": false",
     "/TutorialLevels/1-Welcome.json: member \"ContinueButton\": expected true on a page of "
     "text: without the button it can never be left"},
    {"hand step that never ends", "TutorialLevels/2-Pair.json", "\"Time\": 0.6", "\"Time\": 1e9",
     "/TutorialLevels/2-Pair.json: member \"HandPathPoints[0].Time\": expected a number from 0 "
     "to 5"},
    {"hand drag over another value", "TutorialLevels/2-Pair.json", "\"HandDestination\": [2, 1]",
     "\"HandDestination\": [2, 2]",
     "/TutorialLevels/2-Pair.json: member \"HandPathPoints\": its drag reaches [2, 2], a 1 in a "
     "chain of 2s"},
    {"hand drag that jumps", "TutorialLevels/3-Diagonal.json", "\"HandDestination\": [1, 1]",
     "\"HandDestination\": [2, 1]",
     "/TutorialLevels/3-Diagonal.json: member \"HandPathPoints\": its drag jumps from [0, 0] to "
     "[2, 1], which are not neighbours"},
    {"hand drag off the start point", "TutorialLevels/4-TooShort.json",
     "\"LegalStartPoint\": [1, 1]", "\"LegalStartPoint\": [2, 1]",
     "/TutorialLevels/4-TooShort.json: member \"HandPathPoints\": its drag starts on [1, 1], not "
     "on LegalStartPoint [2, 1]"},
    {"board without a move", "TutorialLevels/2-Pair.json",
     "\"Board\": [\n    [4, 3, 1],\n    [1, 2, 2],\n    [3, 4, 5]\n  ],\n  \"HandPathPoints\": [\n"
     "    { \"HandDestination\": [1, 1], \"Time\": 0.6, \"isTap\": false },\n"
     "    { \"HandDestination\": [1, 1], \"Time\": 0.3, \"isTap\": true },\n"
     "    { \"HandDestination\": [2, 1], \"Time\": 0.7, \"isTap\": true }\n  ],",
     "\"Board\": [[4, 3, 6], [6, 2, 7], [3, 4, 5]], \"HandPathPoints\": [],",
     "/TutorialLevels/2-Pair.json: member \"Board\": no chain can be drawn on it, so the level "
     "never ends"},
    // A screen the game opens, missing from the list.
    {"no Gameplay screen", "_Configuration/GUI.json",
     "{ \"Template\": \"GameplayScreen\", \"ScreenType\": 0 },", "",
     "/_Configuration/GUI.json: member \"AllGUIScreens\": no screen of type Gameplay (the game "
     "opens it)"},
    {"no GameoverWin screen", "_Configuration/GUI.json",
     "{ \"Template\": \"WinScreen\", \"ScreenType\": 1 },", "",
     "/_Configuration/GUI.json: member \"AllGUIScreens\": no screen of type GameoverWin (the game "
     "opens it)"},
    {"no GameoverLose screen", "_Configuration/GUI.json",
     "{ \"Template\": \"LoseScreen\", \"ScreenType\": 2 },", "",
     "/_Configuration/GUI.json: member \"AllGUIScreens\": no screen of type GameoverLose (the game "
     "opens it)"},
    {"no Tutorial screen", "_Configuration/GUI.json",
     "{ \"Template\": \"TutorialScreen\", \"ScreenType\": 5 },", "",
     "/_Configuration/GUI.json: member \"AllGUIScreens\": no screen of type Tutorial (the game "
     "opens it)"},
    {"no Pause screen", "_Configuration/GUI.json",
     "{ \"Template\": \"PauseScreen\", \"ScreenType\": 6 },", "",
     "/_Configuration/GUI.json: member \"AllGUIScreens\": no screen of type Pause (the game "
     "opens it)"},
    {"no Records screen", "_Configuration/GUI.json",
     "{ \"Template\": \"RecordsScreen\", \"ScreenType\": 7 },", "",
     "/_Configuration/GUI.json: member \"AllGUIScreens\": no screen of type Records (the game "
     "opens it)"},
    {"no NewGameConfirm screen", "_Configuration/GUI.json",
     "{ \"Template\": \"NewGameConfirmScreen\", \"ScreenType\": 8 },", "",
     "/_Configuration/GUI.json: member \"AllGUIScreens\": no screen of type NewGameConfirm (the "
     "game "
     "opens it)"},
    // The assets the game does not read are read at start-up all the same.
    {"sound list of the wrong kind", "_Configuration/Audio.json", "\"AudioConfiguration\"",
     "\"AudioConfiguration\", \"_clipsArray_0\": 5",
     "/_Configuration/Audio.json: member \"_clipsArray_0\": expected an array of strings"},
    {"sounds of another type", "_Configuration/Audio.json", "\"AudioConfiguration\"",
     "\"AudioConfig\"",
     "/_Configuration/Audio.json: member \"type\": expected \"AudioConfiguration\""},
    {"editor settings with a member", "_Configuration/Editor.json", "\"EditorConfiguration\"",
     "\"EditorConfiguration\", \"Volume\": 3",
     "/_Configuration/Editor.json: member \"Volume\": not a field of this asset (misspelt?)"},
    {"editor settings not JSON", "_Configuration/Editor.json", "{", "{,",
     "/_Configuration/Editor.json: not valid JSON"},
};
