#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Easings map normalised progress t in [0, 1] to eased progress, with f(0) = 0 and f(1) = 1.
using EaseFunction = float (*)(float);

float easeLinear(float t);
float easeInQuad(float t);
float easeOutQuad(float t); // the default of every tween
float easeInOutQuad(float t);
float easeInCubic(float t);
float easeOutCubic(float t);
float easeInOutCubic(float t);
float easeInQuart(float t);
float easeOutQuart(float t);
float easeInOutQuart(float t);
float easeOutBack(float t);

// Looks an easing up by name ("Linear", "InQuad", "OutQuad", ..., "OutBack").
[[nodiscard]] std::optional<EaseFunction> easeByName(std::string_view name);

} // namespace engine
