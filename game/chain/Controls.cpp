/*
 * Builds the input asset from its JSON description, keeps plain pointers to the maps and actions
 * inside it, and connects one handler object per map to the phase events of that map's actions.
 * The TouchScreen and DEBUG views hold only a pointer back to Controls, so they must not outlive
 * it. The current handler is remembered in Controls, so views obtained separately share it.
 */
#include "game/chain/Controls.hpp"

#include "engine/input/InputActionAsset.hpp"
#include "engine/input/InputActionMap.hpp"

namespace {

// Files a handler of instance under the instance on all three phase events of an action, or
// takes the instance's handlers off them again.
template <class I, void (I::*Method)(const Controls::CallbackContext&)>
void subscribe(engine::InputAction& action, I* instance) {
    // Captures the raw pointer, so the instance must stay alive until it is unsubscribed.
    const auto call = [instance](const Controls::CallbackContext& context) {
        (instance->*Method)(context);
    };
    action.started().addListener(instance, call);
    action.performed().addListener(instance, call);
    action.cancelled().addListener(instance, call);
}

void unsubscribe(engine::InputAction& action, const void* instance) {
    action.started().removeListener(instance);
    action.performed().removeListener(instance);
    action.cancelled().removeListener(instance);
}

} // namespace

Controls::Controls(engine::InputSystem& input)
    : m_asset(std::make_unique<engine::InputActionAsset>(input, "Controls", Description)) {
    // If a name is missing the lookup throws, and m_asset then frees the asset already built.
    m_TouchScreen = &m_asset->actionMap("TouchScreen");
    m_TouchScreen_Position = &m_TouchScreen->action("Position");
    m_TouchScreen_Click = &m_TouchScreen->action("Click");
    m_DEBUG = &m_asset->actionMap("DEBUG");
    m_DEBUG_MoveDown = &m_DEBUG->action("MoveDown");
}

// Defaulted here because unique_ptr needs the complete InputActionAsset to delete it, and the
// header only declares that type.
Controls::~Controls() = default;

void Controls::Enable() {
    // Acts on the whole asset, while Enable on a view acts on a single map.
    m_asset->enable();
}

void Controls::Disable() {
    m_asset->disable();
}

void Controls::Dispose() {
    m_asset.reset();
    // These pointed into the asset just destroyed. Enable, Disable and the views dereference
    // without a check, so none of them may be used after this.
    m_TouchScreen = m_DEBUG = nullptr;
    m_TouchScreen_Position = m_TouchScreen_Click = m_DEBUG_MoveDown = nullptr;
}

engine::InputAction& Controls::TouchScreenActions::Position() const {
    return *m_wrapper->m_TouchScreen_Position;
}

engine::InputAction& Controls::TouchScreenActions::Click() const {
    return *m_wrapper->m_TouchScreen_Click;
}

void Controls::TouchScreenActions::Enable() const {
    m_wrapper->m_TouchScreen->enable();
}

void Controls::TouchScreenActions::Disable() const {
    m_wrapper->m_TouchScreen->disable();
}

bool Controls::TouchScreenActions::enabled() const {
    return m_wrapper->m_TouchScreen->enabled();
}

void Controls::TouchScreenActions::SetCallbacks(ITouchScreenActions* instance) const {
    // The old handler comes off first, so setting the same instance twice does not make it receive
    // each event twice.
    if (ITouchScreenActions* previous = m_wrapper->m_TouchScreenActionsCallbackInterface) {
        unsubscribe(Position(), previous);
        unsubscribe(Click(), previous);
    }
    // Stored before the null return, so that passing null also forgets the old handler.
    m_wrapper->m_TouchScreenActionsCallbackInterface = instance;
    if (!instance)
        return;
    subscribe<ITouchScreenActions, &ITouchScreenActions::OnPosition>(Position(), instance);
    subscribe<ITouchScreenActions, &ITouchScreenActions::OnClick>(Click(), instance);
}

engine::InputAction& Controls::DEBUGActions::MoveDown() const {
    return *m_wrapper->m_DEBUG_MoveDown;
}

void Controls::DEBUGActions::Enable() const {
    m_wrapper->m_DEBUG->enable();
}

void Controls::DEBUGActions::Disable() const {
    m_wrapper->m_DEBUG->disable();
}

bool Controls::DEBUGActions::enabled() const {
    return m_wrapper->m_DEBUG->enabled();
}

void Controls::DEBUGActions::SetCallbacks(IDEBUGActions* instance) const {
    // The DEBUG handler has its own slot, so replacing it leaves the touch handlers in place.
    if (IDEBUGActions* previous = m_wrapper->m_DEBUGActionsCallbackInterface)
        unsubscribe(MoveDown(), previous);
    m_wrapper->m_DEBUGActionsCallbackInterface = instance;
    if (instance)
        subscribe<IDEBUGActions, &IDEBUGActions::OnMoveDown>(MoveDown(), instance);
}
