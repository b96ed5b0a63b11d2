#pragma once

namespace engine {
class Animator;
class RectTransform;
class SceneObject;
} // namespace engine

// The presenter who stands beside the tutorial and win screens: a friendly figure drawn from
// flat shapes in the world, in front of the board. Its animator's "State" picks the pose.
class WomanFigure {
public:
    static constexpr int StateIdle = 0;
    // Explains the tutorial: a slow nod and sway, the raised hand towards the text.
    static constexpr int StateTutorial = 1;
    // Cheers a win: little jumps.
    static constexpr int StateCheer = 2;
    // The figure stands at the depth of the tutorial hand, in front of everything on the board.
    static constexpr float Depth = -10.0f;

    struct Parts {
        engine::SceneObject* root = nullptr;
        engine::Animator* animator = nullptr;
    };

    // Builds the figure as a child of parent (a screen template's root).
    static Parts Build(engine::SceneObject& parent);

    // Stands the figure in the world under the centre of a canvas mark: the mark's screen
    // point seen by the main camera at the figure's depth. Without a camera it stays put.
    static void PlaceUnder(engine::SceneObject& figure, const engine::RectTransform& mark);
};
