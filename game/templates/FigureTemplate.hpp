#pragma once

#include <string>
#include <vector>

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
    // The top of the bun, in figure heights above the feet: the body's point farthest from them.
    static constexpr float BodyTop = 1.065f;
    // How far the top of the bun moves between two poses of the sway, at most, in canvas units
    // (pixels at 540 x 960): as far as the fastest of 24 evenly timed poses a second moved it.
    // The sway steps by equal tilts, so where it turns no frame is drawn for a move too small
    // to see.
    static constexpr float SwayStepPixels = 2.5f;

    // Builds the figure into root, about `height` world units tall, shown `pixels` canvas units
    // tall, and returns its animator (the animator's object is the body under root: it takes
    // the poses, the sparkles beside it stay still).
    static engine::Animator& Build(engine::SceneObject& root, float height, float pixels);
    // Builds the figure as a child `name` of a screen's root, `pixels` canvas units tall as the
    // main camera sees it (also after a resize), and returns its animator (the figure is the
    // animator's object's parent).
    static engine::Animator& BuildOnScreen(engine::SceneObject& screenRoot, const std::string& name,
                                           float pixels);
    // The sway's step times in one round (its clip's stepTimes) for a figure `pixels` canvas
    // units tall: each step tilts it by the same angle, so the top of the bun moves at most
    // SwayStepPixels.
    [[nodiscard]] static std::vector<float> SwaySteps(float pixels);
};
