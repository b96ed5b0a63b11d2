#pragma once

namespace engine {
class SceneObject;
}

// The question before a new game, over the pause panel: what is lost, a button for each mode
// of the gameplay configuration (the new game's board) with a note of its board's size and its
// helps under it, the mode in play marked, and Cancel.
class NewGameConfirmScreenTemplate {
public:
    static constexpr const char* Name = "NewGameConfirmScreen";
    static constexpr int SortOrder = 260;

    static void Build(engine::SceneObject& root);
};
