#pragma once

#include "engine/input/ButtonControl.hpp"

#include <glm/glm.hpp>

namespace engine {

// The mouse: pointer position in screen pixels (origin at the bottom left) and the left button.
class Mouse {
public:
    void setPosition(const glm::vec2& pixels) { m_position = pixels; }
    void setButton(bool down) { m_left.setRaw(down); }
    void update() { m_left.update(); }

    [[nodiscard]] const glm::vec2& position() const { return m_position; }
    [[nodiscard]] const ButtonControl& leftButton() const { return m_left; }

private:
    glm::vec2 m_position{0.0f};
    ButtonControl m_left;
};

} // namespace engine
