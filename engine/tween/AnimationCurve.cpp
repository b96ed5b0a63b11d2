/*
 * Evaluates a keyframed curve by cubic Hermite interpolation and loads such curves from JSON.
 * Loading checks each keyframe in input order and stops at the first fault; the constructor then
 * sorts the keys by time, an order that the binary search in evaluate depends on.
 */
#include "engine/tween/AnimationCurve.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    std::sort(m_keys.begin(), m_keys.end(),
              [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::evaluate(float time) const {
    if (m_keys.empty())
        return time;
    if (time <= m_keys.front().time)
        return m_keys.front().value;
    if (time >= m_keys.back().time)
        return m_keys.back().value;
    // Finds the first key later than time. The two returns above leave only times strictly inside
    // the curve, so both neighbours exist.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.0f)
        return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights for the two values and the two tangents. Tangents are slopes per unit of
    // time, so span scales them to the 0 to 1 range of s. From value 0 at time 0 to value 10 at
    // time 2 with flat tangents, time 0.5 gives s = 0.25, h01 = 0.15625 and a result of 1.5625.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

namespace {

// An absent optional member counts as success and leaves out at its default. The caller may pass a
// null error to go without the message.
bool readNumber(const nlohmann::json& key, const char* member, bool required, float& out,
                const std::string& where, std::string* error) {
    const auto it = key.find(member);
    if (it == key.end()) {
        if (required && error)
            *error = where + "." + member + ": missing";
        return !required;
    }
    // Beyond a float's range the conversion below would be undefined.
    if (!it->is_number() || !(std::abs(it->get<double>()) <= std::numeric_limits<float>::max())) {
        if (error)
            *error = where + "." + member + ": expected a number";
        return false;
    }
    out = it->get<float>();
    return true;
}

} // namespace

std::optional<AnimationCurve> AnimationCurve::fromJson(const nlohmann::json& json,
                                                       std::string* error) {
    const auto keys = json.is_object() ? json.find("keys") : json.end();
    if (!json.is_object() || keys == json.end() || !keys->is_array()) {
        if (error)
            *error = "keys: expected an array of keyframes";
        return std::nullopt;
    }
    std::vector<Keyframe> frames;
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const nlohmann::json& k = (*keys)[i];
        const std::string where = "keys[" + std::to_string(i) + "]";
        if (!k.is_object()) {
            if (error)
                *error = where + ": expected an object";
            return std::nullopt;
        }
        Keyframe f;
        // The first failing member ends the chain, so its message is the one reported, such as
        // "keys[1].time: missing".
        if (!readNumber(k, "time", true, f.time, where, error) ||
            !readNumber(k, "value", true, f.value, where, error) ||
            !readNumber(k, "inTangent", false, f.inTangent, where, error) ||
            !readNumber(k, "outTangent", false, f.outTangent, where, error))
            return std::nullopt;
        frames.push_back(f);
    }
    return AnimationCurve(std::move(frames));
}

} // namespace engine
