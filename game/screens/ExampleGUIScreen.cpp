/*
 * Looks up the GUIScreen on its own object at start and closes by that screen's type; CloseButton
 * must be set before then.
 */
#include "game/screens/ExampleGUIScreen.hpp"

#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreen.hpp"

#include "engine/ui/Button.hpp"

void ExampleGUIScreen::onStart() {
    GUIScreen = getComponent<::GUIScreen>();
    CloseButton->onClick().addListener(this, &ExampleGUIScreen::Example_CloseGuiScreen);
}

void ExampleGUIScreen::Example_CloseGuiScreen() {
    GUIManager->RemoveGUIScreen(GUIScreen->GUIScreenType);
}
