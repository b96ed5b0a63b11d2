#pragma once

#include "engine/core/Component.hpp"

class GameManager;
class GridController;
class GUIManager;

namespace engine {
class Text;
}

// Base of the components that fill a screen with content. Screens made from templates at run
// time are injected by the scene before they are enabled, so the three collaborators are set
// before any start.
class GUIBehaviour : public engine::Component {
protected:
    // The members are named after their types; inside this class hierarchy the types are
    // spelled with a leading :: .
    ::GUIManager* GUIManager = nullptr;
    ::GameManager* GameManager = nullptr;
    ::GridController* GridController = nullptr;

    void Constructor(::GUIManager* guiManager, ::GameManager* gameManager,
                     ::GridController* gridController);
    void inject(const engine::Container& c) override;

    // Writes the two lines of a result card (the win and lose screens).
    static void ShowScores(engine::Text& score, engine::Text& best, int points, int bestPoints);
};
