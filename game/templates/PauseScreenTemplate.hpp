#pragma once

namespace engine {
class SceneObject;
}

// The pause panel: a card over the dimmed board with the menu's choices, one large button each.
class PauseScreenTemplate {
public:
    static constexpr const char* Name = "PauseScreen";
    // In front of the gameplay screen, behind the records and the new-game question.
    static constexpr int SortOrder = 250;

    static void Build(engine::SceneObject& root);
};
