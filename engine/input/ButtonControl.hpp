#pragma once

namespace engine {

// One pressable control (a mouse button, a touch, a key). The platform reports changes as they
// arrive between frames; update() at the start of a frame turns them into this frame's state.
// A press and release that both arrive before one frame still count: that frame reports
// wentDown and wentUp with the control up again.
class ButtonControl {
public:
    // Whether the control changed.
    bool setRaw(bool down) {
        if (down == m_raw)
            return false;
        m_raw = down;
        (down ? m_downArrived : m_upArrived) = true;
        return true;
    }

    void update() {
        m_wentDown = m_downArrived;
        m_wentUp = m_upArrived;
        m_pressed = m_raw;
        m_downArrived = m_upArrived = false;
    }

    [[nodiscard]] bool isPressed() const { return m_pressed; }
    // Whether it went down or up this frame.
    [[nodiscard]] bool changed() const { return m_wentDown || m_wentUp; }
    [[nodiscard]] bool wentDown() const { return m_wentDown; }
    [[nodiscard]] bool wentUp() const { return m_wentUp; }

private:
    bool m_raw = false;
    bool m_downArrived = false;
    bool m_upArrived = false;
    bool m_pressed = false;
    bool m_wentDown = false;
    bool m_wentUp = false;
};

} // namespace engine
