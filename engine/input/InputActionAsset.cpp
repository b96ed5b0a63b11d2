/*
 * Owns a set of maps and passes enabling, disabling and the per-frame update on to them.
 * Construction creates the maps from descriptions and then registers with the input system; the
 * destructor undoes that, so the system has to outlive the asset.
 */
#include "engine/input/InputActionAsset.hpp"

#include "engine/input/FindByName.hpp"
#include "engine/input/InputSystem.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {

// name is copied, not moved, because the parser reads it too and the order of argument evaluation
// is unspecified.
InputActionAsset::InputActionAsset(InputSystem& input, std::string name, std::string_view json)
    : InputActionAsset(input, name, parseInputActionDescription(name, json)) {}

InputActionAsset::InputActionAsset(InputSystem& input, std::string name,
                                   std::vector<InputActionMapDescription> maps)
    : m_input(&input), m_name(std::move(name)) {
    for (InputActionMapDescription& m : maps)
        m_maps.push_back(std::make_unique<InputActionMap>(*this, std::move(m)));
    // Comes last, so that a throw while the maps are built leaves no registration behind.
    m_input->addAsset(*this);
}

InputActionAsset::~InputActionAsset() {
    m_input->removeAsset(*this);
}

InputActionMap* InputActionAsset::findActionMap(std::string_view name) const {
    return findByName(m_maps, name);
}

InputActionMap& InputActionAsset::actionMap(std::string_view name) const {
    if (InputActionMap* m = findActionMap(name))
        return *m;
    throw std::out_of_range("InputActionAsset::actionMap: " + m_name + " has no map \"" +
                            std::string(name) + "\"");
}

void InputActionAsset::enable() {
    for (const auto& m : m_maps)
        m->enable();
}

void InputActionAsset::disable() {
    for (const auto& m : m_maps)
        m->disable();
}

bool InputActionAsset::enabled() const {
    // An asset without maps counts as enabled, as all_of is true for an empty range.
    return std::all_of(m_maps.begin(), m_maps.end(), [](const auto& m) { return m->enabled(); });
}

void InputActionAsset::update() {
    for (std::size_t i = 0; i < m_maps.size(); ++i)
        m_maps[i]->update();
}

} // namespace engine
