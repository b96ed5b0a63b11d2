#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class RectTransform;
}

// Keeps a screen's figure (an object in the world, in front of the board) standing under its
// mark on the screen's canvas, as tall as its height in canvas units shows: after a resize the
// mark and the camera move, and the figure follows on the next frame.
class ScreenFigure : public engine::Component {
public:
    // The figure's height in canvas units.
    float units = 150.0f;

    // Stands the figure under the mark now and from now on.
    void StandUnder(const engine::RectTransform& mark);

protected:
    void onUpdate() override;

private:
    void Place();

    const engine::RectTransform* m_mark = nullptr;
};
