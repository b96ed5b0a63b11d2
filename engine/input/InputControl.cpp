/*
 * Translates textual control paths to a source and key, and reads that source from the input
 * system on demand. Buttons and positions share one Reading, with a button's value held in x as 0
 * or 1, so actions can treat their bindings alike. Positions also offer a trail, which is empty
 * for buttons.
 */
#include "engine/input/InputControl.hpp"

#include "engine/input/InputSystem.hpp"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view kKeyboardPrefix = "<Keyboard>/";

// Searched in both directions, by parse() and by path(). A new pointer source needs an entry here
// and a case in read(), and a position also one in isButton() and trail().
constexpr std::array<std::pair<std::string_view, InputControl::Source>, 4> kPointerPaths{{
    {"<Mouse>/position", InputControl::Source::MousePosition},
    {"<Mouse>/leftButton", InputControl::Source::MouseLeftButton},
    {"<Touchscreen>/primaryTouch/position", InputControl::Source::TouchPosition},
    {"<Touchscreen>/primaryTouch/press", InputControl::Source::TouchPress},
}};

// A tap within one frame gives value 0 and pressed false, with wentDown and wentUp both true.
InputControl::Reading readButton(const ButtonControl& b) {
    return {glm::vec2(b.isPressed() ? 1.0f : 0.0f, 0.0f), b.isPressed(), b.wentDown(), b.wentUp()};
}

} // namespace

std::optional<InputControl> InputControl::parse(std::string_view path) {
    for (const auto& [name, source] : kPointerPaths)
        if (path == name)
            return InputControl(source, Key::None);
    if (path.starts_with(kKeyboardPrefix)) {
        const std::optional<Key> key = keyFromName(path.substr(kKeyboardPrefix.size()));
        // Key::None is refused as a binding, since pointer controls carry it to mean no key.
        if (key && *key != Key::None)
            return InputControl(Source::KeyboardKey, *key);
    }
    return std::nullopt;
}

bool InputControl::isButton() const {
    return m_source != Source::MousePosition && m_source != Source::TouchPosition;
}

std::string InputControl::path() const {
    if (m_source == Source::KeyboardKey)
        return std::string(kKeyboardPrefix) + std::string(keyName(m_key));
    for (const auto& [name, source] : kPointerPaths)
        if (source == m_source)
            return std::string(name);
    return {};
}

InputControl::Reading InputControl::read(const InputSystem& input) const {
    switch (m_source) {
    case Source::MousePosition:
        // Only the value is given; the press members keep their defaults.
        return {input.mouse().position()};
    case Source::MouseLeftButton:
        return readButton(input.mouse().leftButton());
    case Source::TouchPosition:
        return {input.touchscreen().primaryTouchPosition()};
    case Source::TouchPress:
        return readButton(input.touchscreen().primaryTouchPress());
    case Source::KeyboardKey:
        // Keys are read after the switch, so that every way through the function returns a
        // Reading.
        break;
    }
    return readButton(input.keyboard().key(m_key));
}

std::span<const glm::vec2> InputControl::trail(const InputSystem& input) const {
    switch (m_source) {
    case Source::MousePosition:
        return input.mouse().trail();
    case Source::TouchPosition:
        return input.touchscreen().primaryTouchTrail();
    default:
        return {};
    }
}

} // namespace engine
