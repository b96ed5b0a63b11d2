/*
 * Translates SDL events into mouse, touchscreen and keyboard state, converting each position with
 * the window and drawable sizes the caller passes in. One finger at a time owns the primary touch,
 * from its press to its lift. The last raw mouse and touch places are kept beside the converted
 * ones, so that resized() can work them out again; the caller must pass it the new sizes.
 */
#include "engine/platform/sdl/SdlInput.hpp"

#include "engine/input/InputSystem.hpp"

#include <SDL.h>

namespace engine {

namespace {
// The range branches carry an offset from one enum to the other, so Key must list its letters,
// digits, function keys and numpad digits consecutively in SDL's order. SDL puts 0 after 9, which
// is why both zeros are handled in the switch.
Key keyOf(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (s - SDL_SCANCODE_F1));
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Numpad1) + (s - SDL_SCANCODE_KP_1));
    switch (s) {
    case SDL_SCANCODE_0:
        return Key::Digit0;
    case SDL_SCANCODE_KP_0:
        return Key::Numpad0;
    case SDL_SCANCODE_UP:
        return Key::UpArrow;
    case SDL_SCANCODE_DOWN:
        return Key::DownArrow;
    case SDL_SCANCODE_LEFT:
        return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT:
        return Key::RightArrow;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: // a phone's back button
        return Key::Escape;
    default:
        return Key::None;
    }
}

// In a 400 x 300 point window drawn at 800 x 600 pixels the scale is 2, so point (100, 50) becomes
// (200, 600 - 100) = (200, 500). Raising the window size to at least 1 avoids dividing by zero.
glm::vec2 fromWindowPoint(int x, int y, glm::ivec2 windowPoints, glm::ivec2 pixels) {
    const glm::vec2 scale = glm::vec2(pixels) / glm::vec2(glm::max(windowPoints, glm::ivec2(1)));
    return {static_cast<float>(x) * scale.x,
            static_cast<float>(pixels.y) - static_cast<float>(y) * scale.y};
}

// Touches arrive as fractions from the top left: y 0.25 on a 960 pixel high screen becomes 720.
glm::vec2 fromTouch(float x, float y, glm::ivec2 pixels) {
    return {x * static_cast<float>(pixels.x), (1.0f - y) * static_cast<float>(pixels.y)};
}
} // namespace

void SdlInput::handle(const SDL_Event& e, InputSystem& input, glm::ivec2 windowPoints,
                      glm::ivec2 pixels) {
    switch (e.type) {
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            break;
        m_mousePoint = glm::ivec2(e.motion.x, e.motion.y);
        input.mouse().setPosition(fromWindowPoint(e.motion.x, e.motion.y, windowPoints, pixels));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
            break;
        m_mousePoint = glm::ivec2(e.button.x, e.button.y);
        // The position is set before the button, so a press is never seen at the pointer's
        // previous place.
        input.mouse().setPosition(fromWindowPoint(e.button.x, e.button.y, windowPoints, pixels));
        input.mouse().setButton(e.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_FINGERDOWN:
        // Further fingers are ignored while one is down.
        if (m_primaryFinger)
            break;
        m_primaryFinger = e.tfinger.fingerId;
        m_touchFraction = glm::vec2(e.tfinger.x, e.tfinger.y);
        input.touchscreen().setPrimaryTouchPosition(fromTouch(e.tfinger.x, e.tfinger.y, pixels));
        input.touchscreen().setPrimaryTouch(true);
        break;
    case SDL_FINGERMOTION:
        // An empty optional equals no finger id, so this also drops motion when no finger is being
        // tracked.
        if (m_primaryFinger != e.tfinger.fingerId)
            break;
        m_touchFraction = glm::vec2(e.tfinger.x, e.tfinger.y);
        input.touchscreen().setPrimaryTouchPosition(fromTouch(e.tfinger.x, e.tfinger.y, pixels));
        break;
    case SDL_FINGERUP:
        if (m_primaryFinger != e.tfinger.fingerId)
            break;
        // A finger still resting on the screen does not take over; the next primary touch needs a
        // new press.
        m_primaryFinger.reset();
        m_touchFraction = glm::vec2(e.tfinger.x, e.tfinger.y);
        input.touchscreen().setPrimaryTouchPosition(fromTouch(e.tfinger.x, e.tfinger.y, pixels));
        input.touchscreen().setPrimaryTouch(false);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeat is skipped, so holding a key sets it down once. Unmapped keys arrive as
        // Key::None.
        if (e.key.repeat == 0)
            input.keyboard().setKey(keyOf(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
        break;
    default:
        break;
    }
}

// The flip depends on the height: at scale 2, a mouse at point y 50 moves from pixel y 500 to 700
// when the drawable grows from 600 to 800 high. A pointer that was never reported is left alone.
void SdlInput::resized(InputSystem& input, glm::ivec2 windowPoints, glm::ivec2 pixels) const {
    if (m_mousePoint)
        input.mouse().relocate(
            fromWindowPoint(m_mousePoint->x, m_mousePoint->y, windowPoints, pixels));
    if (m_touchFraction)
        input.touchscreen().relocatePrimaryTouch(
            fromTouch(m_touchFraction->x, m_touchFraction->y, pixels));
}

} // namespace engine
