#pragma once

#include "engine/input/Key.hpp"

#include <glm/glm.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class InputSystem;

// One device control that an action can be bound to, named by a control path:
//   "<Mouse>/position", "<Mouse>/leftButton",
//   "<Touchscreen>/primaryTouch/position", "<Touchscreen>/primaryTouch/press",
//   "<Keyboard>/<key name>" (see keyName: "<Keyboard>/numpad2", "<Keyboard>/space").
// Positions give a 2-vector in screen pixels; the others are buttons.
class InputControl {
public:
    enum class Source { MousePosition, MouseLeftButton, TouchPosition, TouchPress, KeyboardKey };

    // What the control shows in the current frame.
    struct Reading {
        glm::vec2 value{0.0f}; // a button reads (1, 0) while pressed
        bool pressed = false;
        bool wentDown = false;
        bool wentUp = false;
    };

    [[nodiscard]] static std::optional<InputControl> parse(std::string_view path);

    [[nodiscard]] Source source() const { return m_source; }
    [[nodiscard]] Key key() const { return m_key; }
    [[nodiscard]] bool isButton() const;
    [[nodiscard]] std::string path() const;
    [[nodiscard]] Reading read(const InputSystem& input) const;
    // A position's way this frame (see PointerTrack); empty for a button.
    [[nodiscard]] std::span<const glm::vec2> trail(const InputSystem& input) const;

private:
    InputControl(Source source, Key key) : m_source(source), m_key(key) {}

    Source m_source;
    Key m_key;
};

} // namespace engine
