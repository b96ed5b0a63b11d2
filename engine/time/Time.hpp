#pragma once

#include <cstdint>

namespace engine {

// Frame timing as the game sees it. Game time is scaled by timeScale (0 freezes it);
// unscaled time always follows the clock. Times are doubles so that long sessions keep
// frame-exact waits; per-frame deltas are floats.
struct Time {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;

    void advance(float unscaledDelta) {
        unscaledDeltaTime = unscaledDelta;
        deltaTime = unscaledDelta * timeScale;
        unscaledTime += unscaledDelta;
        time += deltaTime;
        ++frameCount;
    }
};

} // namespace engine
