/*
 * Turns the state of bound controls into an action's value and phase events. enable() takes a
 * baseline of the bindings; later updates compare against it or read press edges, then send events
 * through fire(). Between updates the phase rests at Waiting or Performed, while Started and
 * Cancelled are passed through within one update. Callbacks may disable or re-enable the action,
 * so the value is written before an event fires and fire()'s result decides whether to go on.
 */
#include "engine/input/InputAction.hpp"

#include "engine/input/InputActionAsset.hpp"
#include "engine/input/InputSystem.hpp"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// Squared length, which orders vectors as the true length does: (3,4) gives 25, (4,0) gives 16.
float magnitude(const glm::vec2& v) {
    return glm::dot(v, v);
}

} // namespace

InputAction::InputAction(InputActionMap& map, InputActionDescription description)
    : m_map(&map), m_description(std::move(description)),
      m_lastBindingValues(m_description.bindings.size()) {}

template <> float InputAction::readValue<float>() const {
    requireControlType(InputControlType::Button, "float");
    return m_value.x;
}

template <> glm::vec2 InputAction::readValue<glm::vec2>() const {
    requireControlType(InputControlType::Vector2, "glm::vec2");
    return m_value;
}

std::span<const glm::vec2> InputAction::readTrail() const {
    requireControlType(InputControlType::Vector2, "glm::vec2");
    // Without bindings there is no element for m_followed to index.
    if (!enabled() || m_description.bindings.empty())
        return {};
    return m_description.bindings[m_followed].trail(m_map->asset().input());
}

void InputAction::requireControlType(InputControlType wanted, const char* typeName) const {
    if (m_description.controlType != wanted)
        throw std::logic_error("InputAction::readValue: action \"" + name() +
                               "\" does not hold a " + typeName + "; read it as " +
                               (wanted == InputControlType::Button ? "glm::vec2" : "float"));
}

void InputAction::enable(const InputSystem& input) {
    if (enabled())
        return;
    // Lets fire() notice a disable followed by an enable inside a callback, which enabled() alone
    // would not show.
    ++m_enableCount;
    m_phase = Phase::Waiting;
    m_value = glm::vec2(0.0f);
    m_initialCheckDue = m_description.initialStateCheck;
    m_followed = 0;
    for (std::size_t i = 0; i < m_description.bindings.size(); ++i) {
        const InputControl::Reading r = m_description.bindings[i].read(input);
        // Recorded even without the initial check, so a pointer already resting at (300,200) is no
        // change until it moves.
        m_lastBindingValues[i] = r.value;
        // The strict comparison lets the earlier binding win a tie; when all read zero, binding 0
        // stays followed.
        if (m_initialCheckDue && magnitude(r.value) > magnitude(m_value)) {
            m_value = r.value;
            m_followed = i;
        }
    }
}

void InputAction::disable() {
    m_phase = Phase::Disabled;
    m_value = glm::vec2(0.0f);
    m_initialCheckDue = false;
}

void InputAction::update(const InputSystem& input) {
    if (!enabled())
        return;
    if (m_description.type == InputActionType::Button)
        updateButton(input);
    else
        updateValue(input);
}

bool InputAction::fire(PhaseEvent& event, Phase phase) {
    const int enableCount = m_enableCount;
    m_phase = phase;
    event.invoke(CallbackContext(*this, phase));
    // A callback that disabled the action (even if it enabled it again) ends this update.
    return enabled() && enableCount == m_enableCount;
}

void InputAction::updateButton(const InputSystem& input) {
    bool anyPressed = false;
    bool anyWentDown = false;
    for (const InputControl& b : m_description.bindings) {
        const InputControl::Reading r = b.read(input);
        anyPressed = anyPressed || r.pressed;
        anyWentDown = anyWentDown || r.wentDown;
    }
    // Cleared before any callback runs, since one that re-enables the action may set it anew.
    const bool initial = std::exchange(m_initialCheckDue, false);
    if (m_phase == Phase::Waiting && (anyWentDown || (initial && anyPressed))) {
        m_value = glm::vec2(1.0f, 0.0f);
        if (!fire(m_started, Phase::Started) || !fire(m_performed, Phase::Performed))
            return;
    }
    // Not an else: a tap within one frame has anyWentDown true and anyPressed false, so it is
    // cancelled right after performed.
    if (m_phase == Phase::Performed && !anyPressed) {
        m_value = glm::vec2(0.0f);
        if (fire(m_cancelled, Phase::Cancelled))
            m_phase = Phase::Waiting;
    }
}

void InputAction::updateValue(const InputSystem& input) {
    const bool initial = std::exchange(m_initialCheckDue, false);
    const glm::vec2 value = followedValue(input);
    // The initial check must go on without a change, because enable() has already stored the value
    // in m_value.
    if (!initial && value == m_value)
        return;
    m_value = value;
    if (value != glm::vec2(0.0f)) {
        if (m_phase == Phase::Waiting && !fire(m_started, Phase::Started))
            return;
        fire(m_performed, Phase::Performed);
    } else if (m_phase != Phase::Waiting) {
        if (fire(m_cancelled, Phase::Cancelled))
            m_phase = Phase::Waiting;
    }
}

glm::vec2 InputAction::followedValue(const InputSystem& input) {
    bool changed = false;
    for (std::size_t i = 0; i < m_description.bindings.size(); ++i) {
        const glm::vec2 v = m_description.bindings[i].read(input).value;
        // When several bindings change in one frame the last in the list wins; the others are
        // still recorded, so they do not count as changes next frame.
        if (v != m_lastBindingValues[i]) {
            m_lastBindingValues[i] = v;
            m_followed = i;
            changed = true;
        }
    }
    return changed ? m_lastBindingValues[m_followed] : m_value;
}

} // namespace engine
