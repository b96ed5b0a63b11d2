#pragma once

#include "engine/input/Keyboard.hpp"
#include "engine/input/Mouse.hpp"
#include "engine/input/Touchscreen.hpp"

#include <vector>

namespace engine {

class InputActionAsset;

// Device state (mouse, primary touch, keyboard) and the input-action assets of one scene.
// The platform writes raw events between frames; update() at the start of a frame turns them
// into this frame's edges and then updates every enabled action asset, which fires the action
// events.
class InputSystem {
public:
    InputSystem() = default;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    [[nodiscard]] Mouse& mouse() { return m_mouse; }
    [[nodiscard]] const Mouse& mouse() const { return m_mouse; }
    [[nodiscard]] Touchscreen& touchscreen() { return m_touchscreen; }
    [[nodiscard]] const Touchscreen& touchscreen() const { return m_touchscreen; }
    [[nodiscard]] Keyboard& keyboard() { return m_keyboard; }
    [[nodiscard]] const Keyboard& keyboard() const { return m_keyboard; }

    [[nodiscard]] std::size_t assetCount() const { return m_assets.size(); }

    void update();
    // Whether any device brought something this frame (a move, a press, a release, a key).
    [[nodiscard]] bool arrived() const { return m_arrived; }

private:
    friend class InputActionAsset;
    void addAsset(InputActionAsset& asset) { m_assets.push_back(&asset); }
    void removeAsset(InputActionAsset& asset);
    [[nodiscard]] bool holds(const InputActionAsset* asset) const;

    Mouse m_mouse;
    Touchscreen m_touchscreen;
    Keyboard m_keyboard;
    std::vector<InputActionAsset*> m_assets;
    bool m_arrived = false;
};

} // namespace engine
