#pragma once

#include <chrono>
#include <utility>

namespace engine {

// Source of frame deltas. The desktop uses the real clock; tests and the driver use a virtual
// clock that advances by a fixed step per frame.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the previous call (the first call returns the nominal step).
    virtual float tick() = 0;
    // The loop may now sleep until the scene needs its next frame: however long the gap to
    // the next tick, it is game time that passed, not a stall to cut short.
    virtual void mayIdle() {}
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(float step = 1.0f / 60.0f) : m_step(step) {}
    float tick() override { return m_step; }
    [[nodiscard]] float step() const { return m_step; }
    void setStep(float step) { m_step = step; }

private:
    float m_step;
};

class RealClock final : public Clock {
public:
    float tick() override {
        const auto now = std::chrono::steady_clock::now();
        if (!m_started) {
            m_started = true;
            m_last = now;
            return 1.0f / 60.0f;
        }
        const float dt = std::chrono::duration<float>(now - m_last).count();
        m_last = now;
        const bool idled = std::exchange(m_idled, false);
        // A stall (debugger, dragged window) must not turn into one giant step.
        return dt > 0.25f && !idled ? 0.25f : dt;
    }
    void mayIdle() override { m_idled = true; }

private:
    bool m_started = false;
    bool m_idled = false;
    std::chrono::steady_clock::time_point m_last{};
};

} // namespace engine
