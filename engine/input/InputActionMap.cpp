/*
 * Switches a group of actions together and updates them in description order. The map's own flag
 * makes repeated enable() or disable() calls do nothing, and it is tested again before each
 * action's update because callbacks can change it. Actions get the input system through the owning
 * asset.
 */
#include "engine/input/InputActionMap.hpp"

#include "engine/input/FindByName.hpp"
#include "engine/input/InputActionAsset.hpp"

#include <stdexcept>

namespace engine {

InputActionMap::InputActionMap(InputActionAsset& asset, InputActionMapDescription description)
    : m_asset(&asset), m_name(std::move(description.name)) {
    // InputAction can be neither copied nor moved, so the vector holds pointers; this also keeps
    // action addresses fixed while it grows.
    for (InputActionDescription& a : description.actions)
        m_actions.push_back(std::make_unique<InputAction>(*this, std::move(a)));
}

InputAction* InputActionMap::findAction(std::string_view name) const {
    return findByName(m_actions, name);
}

InputAction& InputActionMap::action(std::string_view name) const {
    if (InputAction* a = findAction(name))
        return *a;
    throw std::out_of_range("InputActionMap::action: " + m_asset->name() + " has no action \"" +
                            std::string(name) + "\" in map \"" + m_name + "\"");
}

void InputActionMap::enable() {
    if (m_enabled)
        return;
    m_enabled = true;
    for (const auto& a : m_actions)
        a->enable(m_asset->input());
}

void InputActionMap::disable() {
    if (!m_enabled)
        return;
    m_enabled = false;
    for (const auto& a : m_actions)
        a->disable();
}

void InputActionMap::update() {
    // A callback may disable this map (or the asset) part-way; the rest then stays quiet.
    for (std::size_t i = 0; i < m_actions.size() && m_enabled; ++i)
        m_actions[i]->update(m_asset->input());
}

} // namespace engine
