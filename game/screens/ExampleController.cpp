/*
 * Both flags are set, so a new example screen fades in at once; an already listed one stays
 * untouched.
 */
#include "game/screens/ExampleController.hpp"

#include "game/screens/GUIManager.hpp"

void ExampleController::ShowExampleGUI() {
    GUIManager->GetGUIScreen(GUIScreenType::Example, true, true);
}

void ExampleController::RemoveExampleGUI() {
    GUIManager->RemoveGUIScreen(GUIScreenType::Example);
}
