#pragma once

namespace engine {
class SceneObject;
}

// The win screen: a card over the dimmed board with the score, the best score and a large
// continue button, and the cheering figure standing on the card.
class WinScreenTemplate {
public:
    static constexpr const char* Name = "WinScreen";
    // In front of the gameplay screen.
    static constexpr int SortOrder = 200;

    static void Build(engine::SceneObject& root);
};
