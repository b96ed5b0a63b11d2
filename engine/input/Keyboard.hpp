#pragma once

#include "engine/input/ButtonControl.hpp"
#include "engine/input/Key.hpp"

#include <array>

namespace engine {

// Keyboard state by Key. Key::None never reads as down.
class Keyboard {
public:
    void setKey(Key key, bool down);
    void update();
    // Whether a key went down or up this frame.
    [[nodiscard]] bool changed() const { return m_changed; }

    [[nodiscard]] const ButtonControl& key(Key key) const;
    [[nodiscard]] bool isDown(Key k) const { return key(k).isPressed(); }
    [[nodiscard]] bool wentDown(Key k) const { return key(k).wentDown(); }
    [[nodiscard]] bool wentUp(Key k) const { return key(k).wentUp(); }

private:
    std::array<ButtonControl, kKeyCount> m_keys;
    bool m_changed = false;
};

} // namespace engine
