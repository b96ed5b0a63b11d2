#pragma once

#include "engine/input/ButtonControl.hpp"
#include "engine/input/PointerTrack.hpp"

#include <glm/glm.hpp>

namespace engine {

// The mouse: pointer position in screen pixels (origin at the bottom left), the way it came this
// frame (from where the left button went down, if it did), and the left button.
class Mouse {
public:
    void setPosition(const glm::vec2& pixels) { m_track.moveTo(pixels); }
    // The same place after the screen changed size.
    void relocate(const glm::vec2& pixels) { m_track.relocate(pixels); }
    void setButton(bool down) {
        if (m_left.setRaw(down) && down)
            m_track.startHere();
    }
    void update() {
        m_left.update();
        m_track.update();
    }
    // Whether anything arrived for this frame: a move, a press or a release.
    [[nodiscard]] bool changed() const { return m_track.moved() || m_left.changed(); }

    [[nodiscard]] const glm::vec2& position() const { return m_track.position(); }
    [[nodiscard]] std::span<const glm::vec2> trail() const { return m_track.trail(); }
    [[nodiscard]] const ButtonControl& leftButton() const { return m_left; }

private:
    PointerTrack m_track;
    ButtonControl m_left;
};

} // namespace engine
