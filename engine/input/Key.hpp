#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// Keyboard keys the game and its tools can read. None is "no key" (a key field left empty).
// One row per group of keys reads better than one key per line.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Enter, Escape,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
};
// clang-format on

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Numpad9) + 1;

// The name of a key in control paths and data: "a", "digit1", "upArrow", "space", "f5",
// "numpad2"; "none" for Key::None.
[[nodiscard]] std::string_view keyName(Key key);
[[nodiscard]] std::optional<Key> keyFromName(std::string_view name);

} // namespace engine
