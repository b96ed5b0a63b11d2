#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>

union SDL_Event;

namespace engine {

class InputSystem;

// Turns SDL's input events into the engine's device state. Positions become screen pixels with
// the origin at the bottom left: SDL's window points are scaled to the drawable's pixels (high
// DPI) and its top-left y is flipped, here and nowhere else. Touches drive the primary touch
// only; the mouse events SDL synthesises from touches are ignored so a tap is not also a click.
class SdlInput {
public:
    // windowPoints: the window's size in SDL points; pixels: its drawable size.
    void handle(const SDL_Event& event, InputSystem& input, glm::ivec2 windowPoints,
                glm::ivec2 pixels);
    // The window changed size: the pointers that have not moved since are converted again
    // with the new size, so they stay where they are on the screen.
    void resized(InputSystem& input, glm::ivec2 windowPoints, glm::ivec2 pixels) const;

private:
    std::optional<std::int64_t> m_primaryFinger;
    // The last reported places, as SDL gave them: window points, and a touch's fractions of
    // the window.
    std::optional<glm::ivec2> m_mousePoint;
    std::optional<glm::vec2> m_touchFraction;
};

} // namespace engine
