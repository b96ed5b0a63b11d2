#include "engine/input/InputSystem.hpp"

#include "engine/input/InputActionAsset.hpp"

#include <algorithm>

namespace engine {

void InputSystem::update() {
    m_mouse.update();
    m_touchscreen.update();
    m_keyboard.update();
    m_arrived = m_mouse.changed() || m_touchscreen.changed() || m_keyboard.changed();
    // Callbacks may create or destroy other assets: walk a snapshot and skip the gone ones.
    const std::vector<InputActionAsset*> assets = m_assets;
    for (InputActionAsset* a : assets)
        if (holds(a))
            a->update();
}

void InputSystem::removeAsset(InputActionAsset& asset) {
    std::erase(m_assets, &asset);
}

bool InputSystem::holds(const InputActionAsset* asset) const {
    return std::find(m_assets.begin(), m_assets.end(), asset) != m_assets.end();
}

} // namespace engine
