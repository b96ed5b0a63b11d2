/*
 * Builds the new-game question as a MenuLayout card with two lines of text over two buttons.
 */
#include "game/templates/NewGameConfirmScreenTemplate.hpp"

#include "game/menu/GameMenu.hpp"
#include "game/templates/MenuLayout.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Text.hpp"

void NewGameConfirmScreenTemplate::Build(engine::SceneObject& root) {
    using M = MenuLayout;
    engine::SceneObject& card =
        M::Panel(root, GUIScreenType::NewGameConfirm, SortOrder, "New game?", 2, 2);
    M::Line(card, "Question", 0).setText("This board and its score");
    M::Line(card, "QuestionEnd", 1).setText("will be lost.");
    // Both choices repeat Panel's line count of 2, which starts them at 240, below the second
    // line's end at 224.
    M::Choice(card, "Confirm", 2, 0, "New game", M::Coral, &GameMenu::StartNewGame);
    M::Choice(card, "Cancel", 2, 1, "Cancel", M::Slate, &GameMenu::CancelNewGame);
}
