#pragma once

#include "engine/input/InputAction.hpp"

#include <memory>
#include <string_view>

namespace engine {
class InputActionAsset;
class InputActionMap;
class InputSystem;
} // namespace engine

// The game's input: one action asset "Controls" built from the description below, with the
// map "TouchScreen" (pointer "Position" and "Click", from the mouse or the primary touch) and
// the map "DEBUG" ("MoveDown" on numpad 2). All maps start disabled.
class Controls {
public:
    using CallbackContext = engine::InputAction::CallbackContext;

    struct ITouchScreenActions {
        virtual ~ITouchScreenActions() = default;
        virtual void OnPosition(const CallbackContext& context) = 0;
        virtual void OnClick(const CallbackContext& context) = 0;
    };
    struct IDEBUGActions {
        virtual ~IDEBUGActions() = default;
        virtual void OnMoveDown(const CallbackContext& context) = 0;
    };

    // The JSON form of the asset.
    static constexpr std::string_view Description = R"({"maps": [
        {"name": "TouchScreen", "actions": [
            {"name": "Position", "type": "Value", "controlType": "Vector2",
             "initialStateCheck": true,
             "bindings": ["<Mouse>/position", "<Touchscreen>/primaryTouch/position"]},
            {"name": "Click", "type": "Button",
             "bindings": ["<Mouse>/leftButton", "<Touchscreen>/primaryTouch/press"]}]},
        {"name": "DEBUG", "actions": [
            {"name": "MoveDown", "type": "Button", "bindings": ["<Keyboard>/numpad2"]}]}]})";

    class TouchScreenActions {
    public:
        explicit TouchScreenActions(Controls& controls) : m_wrapper(&controls) {}
        [[nodiscard]] engine::InputAction& Position() const;
        [[nodiscard]] engine::InputAction& Click() const;
        void Enable() const;
        void Disable() const;
        [[nodiscard]] bool enabled() const;
        // Moves the started/performed/cancelled handlers of both actions to instance (none
        // removes them).
        void SetCallbacks(ITouchScreenActions* instance) const;

    private:
        Controls* m_wrapper;
    };

    class DEBUGActions {
    public:
        explicit DEBUGActions(Controls& controls) : m_wrapper(&controls) {}
        [[nodiscard]] engine::InputAction& MoveDown() const;
        void Enable() const;
        void Disable() const;
        [[nodiscard]] bool enabled() const;
        void SetCallbacks(IDEBUGActions* instance) const;

    private:
        Controls* m_wrapper;
    };

    // Looks up every map and action by name; throws std::out_of_range naming a missing one.
    explicit Controls(engine::InputSystem& input);
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;
    ~Controls();

    [[nodiscard]] engine::InputActionAsset& asset() const { return *m_asset; }
    [[nodiscard]] TouchScreenActions TouchScreen() { return TouchScreenActions(*this); }
    [[nodiscard]] DEBUGActions DEBUG() { return DEBUGActions(*this); }
    void Enable();
    void Disable();
    // Destroys the asset; the maps and actions are gone afterwards.
    void Dispose();

private:
    std::unique_ptr<engine::InputActionAsset> m_asset;
    engine::InputActionMap* m_TouchScreen = nullptr;
    engine::InputAction* m_TouchScreen_Position = nullptr;
    engine::InputAction* m_TouchScreen_Click = nullptr;
    ITouchScreenActions* m_TouchScreenActionsCallbackInterface = nullptr;
    engine::InputActionMap* m_DEBUG = nullptr;
    engine::InputAction* m_DEBUG_MoveDown = nullptr;
    IDEBUGActions* m_DEBUGActionsCallbackInterface = nullptr;
};
