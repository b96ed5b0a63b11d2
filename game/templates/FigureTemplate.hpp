#pragma once

#include <string>

namespace engine {
class Animator;
class SceneObject;
} // namespace engine

// The little character of the win and tutorial screens: a round head with hair, a dress, arms
// and legs of flat rounded shapes, drawn in the world in front of the board. Its animator's
// "State" picks the pose (ScreenFigure's states); ScreenFigure shows it on a screen.
class FigureTemplate {
public:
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
};
