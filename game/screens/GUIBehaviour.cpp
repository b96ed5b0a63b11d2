#include "game/screens/GUIBehaviour.hpp"

#include "game/board/GridController.hpp"
#include "game/flow/GameManager.hpp"
#include "game/screens/GUIManager.hpp"

#include "engine/inject/Container.hpp"
#include "engine/ui/Text.hpp"

#include <string>

void GUIBehaviour::Constructor(::GUIManager* guiManager, ::GameManager* gameManager,
                               ::GridController* gridController) {
    GUIManager = guiManager;
    GameManager = gameManager;
    GridController = gridController;
}

// Screens are made from templates while the game runs; Scene::instantiate injects them before
// they are enabled, so this one override serves both the loaded scene and run-time screens.
void GUIBehaviour::inject(const engine::Container& c) {
    Constructor(&c.get<::GUIManager>(), &c.get<::GameManager>(), &c.get<::GridController>());
}

void GUIBehaviour::ShowScores(engine::Text& score, engine::Text& best, int points, int bestPoints) {
    score.setText("Your score: " + std::to_string(points));
    best.setText("Best score: " + std::to_string(bestPoints));
}
