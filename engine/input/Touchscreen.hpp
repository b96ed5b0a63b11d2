#pragma once

#include "engine/input/ButtonControl.hpp"

#include <glm/glm.hpp>

namespace engine {

// A touch screen, reduced to its primary touch (the first finger down): where it is, in screen
// pixels with the origin at the bottom left, and whether it touches.
class Touchscreen {
public:
    void setPrimaryTouchPosition(const glm::vec2& pixels) { m_position = pixels; }
    void setPrimaryTouch(bool touching) { m_press.setRaw(touching); }
    void update() { m_press.update(); }

    [[nodiscard]] const glm::vec2& primaryTouchPosition() const { return m_position; }
    [[nodiscard]] const ButtonControl& primaryTouchPress() const { return m_press; }

private:
    glm::vec2 m_position{0.0f};
    ButtonControl m_press;
};

} // namespace engine
