/*
 * Buffers raw key changes in per-key buttons until update turns them into frame state.
 */
#include "engine/input/Keyboard.hpp"

namespace engine {

void Keyboard::setKey(Key key, bool down) {
    if (key != Key::None)
        m_keys[static_cast<std::size_t>(key)].setRaw(down);
}

void Keyboard::update() {
    m_changed = false;
    // No early exit, since a skipped key would keep its old edges.
    for (ButtonControl& k : m_keys) {
        k.update();
        m_changed = m_changed || k.changed();
    }
}

const ButtonControl& Keyboard::key(Key key) const {
    return m_keys[static_cast<std::size_t>(key)];
}

} // namespace engine
