/*
 * Fills a panel's labels once, at start, from a local PlayerRecords that keeps its default values
 * when the scene has no RecordKeeper. The label pointers are used unchecked, so they must be set
 * before onStart runs.
 */
#include "game/menu/RecordsGUI.hpp"

#include "game/config/GameMode.hpp"
#include "game/flow/GameManager.hpp"
#include "game/menu/RecordKeeper.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <string>

void RecordsGUI::onStart() {
    PlayerRecords records;
    if (const RecordKeeper* keeper = scene().findComponent<RecordKeeper>())
        records = keeper->Records();
    // The best score of the game in progress counts before the game ends.
    const int best = std::max(records.BestScore, GameManager->Progress.BestPoints);
    mode->setText(GameManager->Mode().Name + " mode");
    played->setText("Games played: " + std::to_string(records.GamesPlayed));
    won->setText("Games won: " + std::to_string(records.GamesWon));
    // With a stored best of 900 and 1200 points in the running game, this shows 1200.
    bestScore->setText("Best score: " + std::to_string(best));
    highestTile->setText("Highest tile made: " + std::to_string(records.HighestTile));
    longestChain->setText("Longest chain: " + std::to_string(records.LongestChain));
    undos->setText("Undos: " + std::to_string(records.Undos));
}
