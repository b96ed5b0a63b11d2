#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A keyframed function of time with Hermite segments, as curve editors make them. Used as the
// easing of a tween: evaluated at normalised progress.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Before the first key and after the last the curve holds their values; with no keys it is
    // the straight line value = time.
    [[nodiscard]] float evaluate(float time) const;
    [[nodiscard]] const std::vector<Keyframe>& keys() const { return m_keys; }

    // Reads {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]} (tangents default to
    // 0). On failure returns nothing and says what is wrong in *error ("keys[1].time: expected
    // a number").
    static std::optional<AnimationCurve> fromJson(const nlohmann::json& json, std::string* error);

private:
    std::vector<Keyframe> m_keys;
};

} // namespace engine
