/*
 * Closed-form easing polynomials and a lookup that finds them by name. They do not clamp their
 * input, so callers keep t within 0 to 1.
 */
#include "engine/tween/Ease.hpp"

#include <array>
#include <utility>

namespace engine {

float easeLinear(float t) {
    return t;
}
float easeInQuad(float t) {
    return t * t;
}
float easeOutQuad(float t) {
    return t * (2.0f - t);
}
// Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float easeInOutQuad(float t) {
    return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
}
float easeInCubic(float t) {
    return t * t * t;
}

float easeOutCubic(float t) {
    const float u = t - 1.0f;
    return u * u * u + 1.0f;
}

float easeInOutCubic(float t) {
    if (t < 0.5f)
        return 4.0f * t * t * t;
    // u runs from -1 to 0 over the second half, so t = 0.75 gives u = -0.5 and 0.9375.
    const float u = 2.0f * t - 2.0f;
    return 0.5f * u * u * u + 1.0f;
}

float easeInQuart(float t) {
    return t * t * t * t;
}

float easeOutQuart(float t) {
    const float u = t - 1.0f;
    return 1.0f - u * u * u * u;
}

float easeInOutQuart(float t) {
    if (t < 0.5f)
        return 8.0f * t * t * t * t;
    const float u = t - 1.0f;
    return 1.0f - 8.0f * u * u * u * u;
}

float easeOutBack(float t) {
    constexpr float c1 = 1.70158f;
    // One more than c1, so that the terms cancel to 0 at t = 0. The curve passes 1 before it
    // settles: t = 0.5 already gives about 1.088, so whatever receives it must accept values
    // beyond the target.
    constexpr float c3 = c1 + 1.0f;
    const float u = t - 1.0f;
    return 1.0f + c3 * u * u * u + c1 * u * u;
}

// The match is exact and case-sensitive; an unknown name gives nullopt.
std::optional<EaseFunction> easeByName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, EaseFunction>, 11> table{{
        {"Linear", easeLinear},
        {"InQuad", easeInQuad},
        {"OutQuad", easeOutQuad},
        {"InOutQuad", easeInOutQuad},
        {"InCubic", easeInCubic},
        {"OutCubic", easeOutCubic},
        {"InOutCubic", easeInOutCubic},
        {"InQuart", easeInQuart},
        {"OutQuart", easeOutQuart},
        {"InOutQuart", easeInOutQuart},
        {"OutBack", easeOutBack},
    }};
    for (const auto& [n, f] : table)
        if (n == name)
            return f;
    return std::nullopt;
}

} // namespace engine
