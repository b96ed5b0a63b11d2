/*
 * Builds the records panel and hands its text lines to a RecordsGUI on the same root, which holds
 * them as pointers.
 */
#include "game/templates/RecordsScreenTemplate.hpp"

#include "game/menu/GameMenu.hpp"
#include "game/menu/RecordsGUI.hpp"
#include "game/templates/MenuLayout.hpp"

#include "engine/core/SceneObject.hpp"

void RecordsScreenTemplate::Build(engine::SceneObject& root) {
    using M = MenuLayout;
    // One more than the last text row, 6; Close passes it too, so its button is placed after seven
    // lines.
    constexpr int Lines = 7;
    engine::SceneObject& card =
        M::Panel(root, GUIScreenType::Records, SortOrder, "Records", Lines, 1);
    auto& gui = root.addComponent<RecordsGUI>();
    gui.mode = &M::Line(card, "Mode", 0);
    gui.played = &M::Line(card, "Played", 1);
    gui.won = &M::Line(card, "Won", 2);
    gui.bestScore = &M::Line(card, "BestScore", 3);
    gui.highestTile = &M::Line(card, "HighestTile", 4);
    gui.longestChain = &M::Line(card, "LongestChain", 5);
    gui.undos = &M::Line(card, "Undos", 6);
    M::Choice(card, "Close", Lines, 0, "Close", M::Green, &GameMenu::CloseRecords);
}
