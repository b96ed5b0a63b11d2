#pragma once

#include "engine/input/ButtonControl.hpp"
#include "engine/input/PointerTrack.hpp"

#include <glm/glm.hpp>

namespace engine {

// A touch screen, reduced to its primary touch (the first finger down): where it is, in screen
// pixels with the origin at the bottom left, the way it came this frame (from where it touched
// down, if it did), and whether it touches.
class Touchscreen {
public:
    void setPrimaryTouchPosition(const glm::vec2& pixels) { m_track.moveTo(pixels); }
    // The same place after the screen changed size.
    void relocatePrimaryTouch(const glm::vec2& pixels) { m_track.relocate(pixels); }
    void setPrimaryTouch(bool touching) {
        if (m_press.setRaw(touching) && touching)
            m_track.startHere();
    }
    void update() {
        m_press.update();
        m_track.update();
    }
    // Whether anything arrived for this frame: a move, a press or a release.
    [[nodiscard]] bool changed() const { return m_track.moved() || m_press.changed(); }

    [[nodiscard]] const glm::vec2& primaryTouchPosition() const { return m_track.position(); }
    [[nodiscard]] std::span<const glm::vec2> primaryTouchTrail() const { return m_track.trail(); }
    [[nodiscard]] const ButtonControl& primaryTouchPress() const { return m_press; }

private:
    PointerTrack m_track;
    ButtonControl m_press;
};

} // namespace engine
