#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class Animator;
class RectTransform;
class SceneObject;
} // namespace engine

// Keeps a screen's figure (an object in the world, in front of the board; FigureTemplate
// builds it) standing under its mark on the screen's canvas, as tall as its height in canvas
// units shows: after a resize the mark and the camera move, and the figure follows on the next
// frame. The figure's animator's "State" picks the pose.
class ScreenFigure : public engine::Component {
public:
    static constexpr int IdleState = 0;
    static constexpr int WaveState = 1;  // the tutorial
    static constexpr int CheerState = 2; // a win
    // The figure stands at the tutorial hand's depth, in front of everything on the board.
    static constexpr float Depth = -10.0f;

    // The figure's height in canvas units.
    float units = 150.0f;

    // Stands the figure under the mark now and from now on.
    void StandUnder(const engine::RectTransform& mark);

    // The world height that shows as `pixels` canvas units at the figure's depth, seen by
    // the main camera of root's scene.
    [[nodiscard]] static float HeightFor(const engine::SceneObject& root, float pixels);
    // Stands the figure in the world under the centre of a canvas mark: the mark's screen point
    // seen by the main camera at the figure's depth. Without a camera it stays where it is.
    static void PlaceUnder(engine::SceneObject& figure, const engine::RectTransform& mark);
    // What a screen does when it shows its figure (one FigureTemplate::BuildOnScreen made): the
    // pose `state`, standing under the mark from now on.
    static void Show(engine::SceneObject& figure, engine::Animator& animator,
                     const engine::RectTransform& mark, int state);

protected:
    void onUpdate() override;

private:
    void Place();

    const engine::RectTransform* m_mark = nullptr;
};
