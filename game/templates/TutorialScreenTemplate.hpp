#pragma once

namespace engine {
class SceneObject;
}

// The tutorial screen as an editor would have saved it: a speech bubble at the top with the
// level's explanation, the presenter to its left, and a continue button near the bottom. It
// covers nothing else, so the board stays in view and playable beneath it.
class TutorialScreenTemplate {
public:
    // The name the screen configuration uses for the tutorial screen.
    static constexpr const char* Name = "TutorialScreen";
    // Over the board, under the win and lose cards.
    static constexpr int SortOrder = 100;

    static void Build(engine::SceneObject& root);
};
