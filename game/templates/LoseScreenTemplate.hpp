#pragma once

namespace engine {
class SceneObject;
}

// The lose screen: a card over the dimmed board with the lost game's score, the best score and
// a large restart button.
class LoseScreenTemplate {
public:
    static constexpr const char* Name = "LoseScreen";
    // In front of the gameplay screen.
    static constexpr int SortOrder = 200;

    static void Build(engine::SceneObject& root);
};
