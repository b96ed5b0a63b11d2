#pragma once

#include "engine/core/Event.hpp"
#include "engine/input/InputActionDescription.hpp"

#include <glm/glm.hpp>

#include <span>
#include <string>
#include <vector>

namespace engine {

class InputActionMap;
class InputSystem;

// One action of a map: a value computed each frame from its bound controls, and the phase
// events started, performed and cancelled.
//
// Button actions: a press of any bound control fires started and then performed in that frame;
// the release of the last pressed one fires cancelled. A press and release within one frame
// fires all three. Without initialStateCheck a control that is already held when the action is
// enabled counts only after it has been released and pressed again.
//
// Value actions: the value follows the bound control that changed last; a change to a non-zero
// value fires started (the first time) and performed, a change back to zero fires cancelled.
// Without initialStateCheck the value stays zero after enabling until a control changes; with
// it the current state is read at once and reported at the next update.
//
// A disabled action reads zero and fires nothing; disabling does not fire cancelled.
class InputAction {
public:
    enum class Phase { Disabled, Waiting, Started, Performed, Cancelled };

    // What a phase callback receives.
    class CallbackContext {
    public:
        CallbackContext(InputAction& action, Phase phase) : m_action(&action), m_phase(phase) {}
        [[nodiscard]] InputAction& action() const { return *m_action; }
        [[nodiscard]] Phase phase() const { return m_phase; }
        template <class T> [[nodiscard]] T readValue() const { return m_action->readValue<T>(); }

    private:
        InputAction* m_action;
        Phase m_phase;
    };

    using PhaseEvent = Event<const CallbackContext&>;

    InputAction(InputActionMap& map, InputActionDescription description);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    [[nodiscard]] const std::string& name() const { return m_description.name; }
    [[nodiscard]] InputActionType type() const { return m_description.type; }
    [[nodiscard]] InputControlType controlType() const { return m_description.controlType; }
    [[nodiscard]] const std::vector<InputControl>& bindings() const {
        return m_description.bindings;
    }
    [[nodiscard]] InputActionMap& map() const { return *m_map; }
    [[nodiscard]] bool enabled() const { return m_phase != Phase::Disabled; }
    // The phase the action rests in: Disabled, Waiting, or Performed while a button is held
    // or a value is non-zero.
    [[nodiscard]] Phase phase() const { return m_phase; }

    // float for button actions (0 or 1), glm::vec2 for Vector2 actions; asking for the other
    // type throws std::logic_error.
    template <class T> [[nodiscard]] T readValue() const;
    // For Vector2 actions: the way the followed control came this frame, oldest first, ending
    // where it is now (see PointerTrack); empty while disabled or for other controls. Asking a
    // button action throws std::logic_error.
    [[nodiscard]] std::span<const glm::vec2> readTrail() const;

    [[nodiscard]] PhaseEvent& started() { return m_started; }
    [[nodiscard]] PhaseEvent& performed() { return m_performed; }
    [[nodiscard]] PhaseEvent& cancelled() { return m_cancelled; }

private:
    friend class InputActionMap;

    void enable(const InputSystem& input);
    void disable();
    // Reads the controls and fires this frame's events. Stops as soon as a callback disables
    // the action.
    void update(const InputSystem& input);
    void updateButton(const InputSystem& input);
    void updateValue(const InputSystem& input);
    // The value of the binding that changed last; the current value when none changed.
    [[nodiscard]] glm::vec2 followedValue(const InputSystem& input);
    bool fire(PhaseEvent& event, Phase phase);
    void requireControlType(InputControlType wanted, const char* typeName) const;

    InputActionMap* m_map;
    InputActionDescription m_description;
    Phase m_phase = Phase::Disabled;
    glm::vec2 m_value{0.0f};
    bool m_initialCheckDue = false;
    int m_enableCount = 0;
    std::vector<glm::vec2> m_lastBindingValues;
    std::size_t m_followed = 0;
    PhaseEvent m_started;
    PhaseEvent m_performed;
    PhaseEvent m_cancelled;
};

template <> float InputAction::readValue<float>() const;
template <> glm::vec2 InputAction::readValue<glm::vec2>() const;

} // namespace engine
