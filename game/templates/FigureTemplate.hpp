#pragma once

#include <string>

namespace engine {
class Animator;
class RectTransform;
class SceneObject;
} // namespace engine

// The little character of the win and tutorial screens: a round head with hair, a dress, arms
// and legs of flat rounded shapes, drawn in the world in front of the board. Its animator's
// "State" picks the pose: 0 stands still, 1 waves (the tutorial), 2 cheers (a win).
class FigureTemplate {
public:
    static constexpr int IdleState = 0;
    static constexpr int WaveState = 1;
    static constexpr int CheerState = 2;
    // The figure stands at the tutorial hand's depth, in front of everything on the board.
    static constexpr float Depth = -10.0f;

    // What the figure covers in any pose, in figure heights from its feet: the sparkles reach
    // past the arms, the cheer squashes it wider and the sway tips its head aside.
    static constexpr float HalfWidth = 0.64f;
    static constexpr float Top = 1.2f;

    // Builds the figure into root, about `height` world units tall, and returns its animator.
    static engine::Animator& Build(engine::SceneObject& root, float height);
    // Builds the figure as a child `name` of a screen's root, `pixels` canvas units tall as the
    // main camera sees it (also after a resize), and returns its animator (the figure is the
    // animator's object).
    static engine::Animator& BuildOnScreen(engine::SceneObject& screenRoot, const std::string& name,
                                           float pixels);
    // The world height that shows as `pixels` canvas units at the figure's depth, seen by
    // the main camera of root's scene.
    [[nodiscard]] static float HeightFor(const engine::SceneObject& root, float pixels);
    // Stands the figure in the world under the centre of a canvas mark: the mark's screen point
    // seen by the main camera at the figure's depth. Without a camera it stays where it is.
    static void PlaceUnder(engine::SceneObject& figure, const engine::RectTransform& mark);
    // What a screen does when it shows its figure (one BuildOnScreen made): the pose `state`,
    // standing under the mark from now on.
    static void Show(engine::SceneObject& figure, engine::Animator& animator,
                     const engine::RectTransform& mark, int state);
};
