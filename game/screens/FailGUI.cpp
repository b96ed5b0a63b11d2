/*
 * Fills the lose card when it starts and, on its button, closes the card and restarts the level.
 */
#include "game/screens/FailGUI.hpp"

#include "game/board/GridController.hpp"
#include "game/flow/GameManager.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"

void FailGUI::onStart() {
    scene().bus().broadcast(Message::LockInput, true);
    ShowScores(*score, *best, PointsToShow, GameManager->Progress.BestPoints);
}

void FailGUI::RestartGame() {
    scene().bus().broadcast(Message::LockInput, true);
    // A second tap during the fade-out must not start a second restart.
    button->setEnabled(false);
    // This only starts the closing fade, so the level restarts while the card is still on its way
    // out.
    GUIManager->RemoveGUIScreen(GUIScreenType::GameoverLose);
    GridController->RestartLevel();
}
