#include "engine/input/Keyboard.hpp"

#include <algorithm>

namespace engine {

void Keyboard::setKey(Key key, bool down) {
    if (key != Key::None)
        m_keys[static_cast<std::size_t>(key)].setRaw(down);
}

void Keyboard::update() {
    for (ButtonControl& k : m_keys)
        k.update();
}

bool Keyboard::changed() const {
    return std::any_of(m_keys.begin(), m_keys.end(),
                       [](const ButtonControl& k) { return k.changed(); });
}

const ButtonControl& Keyboard::key(Key key) const {
    return m_keys[static_cast<std::size_t>(key)];
}

} // namespace engine
