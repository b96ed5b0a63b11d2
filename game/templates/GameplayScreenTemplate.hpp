#pragma once

namespace engine {
class SceneObject;
}

// The gameplay screen: a bar at the top of the safe area with the score on the left and, on the
// right, a badge in the colour of the best tile with its value and how many tiles carry it.
class GameplayScreenTemplate {
public:
    static constexpr const char* Name = "GameplayScreen";
    static constexpr int SortOrder = 100;

    static void Build(engine::SceneObject& root);
};
