#include "game/templates/RecordsScreenTemplate.hpp"

#include "game/menu/GameMenu.hpp"
#include "game/menu/RecordsGUI.hpp"
#include "game/templates/MenuLayout.hpp"

#include "engine/core/SceneObject.hpp"

void RecordsScreenTemplate::Build(engine::SceneObject& root) {
    using M = MenuLayout;
    constexpr int Lines = 6;
    engine::SceneObject& card =
        M::Panel(root, GUIScreenType::Records, SortOrder, "Records", Lines, 1);
    auto& gui = root.addComponent<RecordsGUI>();
    gui.played = &M::Line(card, "Played", 0);
    gui.won = &M::Line(card, "Won", 1);
    gui.bestScore = &M::Line(card, "BestScore", 2);
    gui.highestTile = &M::Line(card, "HighestTile", 3);
    gui.longestChain = &M::Line(card, "LongestChain", 4);
    gui.undos = &M::Line(card, "Undos", 5);
    M::Choice(card, "Close", Lines, 0, "Close", M::Green, &GameMenu::CloseRecords);
}
