#pragma once

namespace engine {
class SceneObject;
}

// The question before a new game, over the pause panel: what is lost, a button for each mode
// of the gameplay configuration (the new game's board), and Cancel.
class NewGameConfirmScreenTemplate {
public:
    static constexpr const char* Name = "NewGameConfirmScreen";
    static constexpr int SortOrder = 260;

    static void Build(engine::SceneObject& root);
};
