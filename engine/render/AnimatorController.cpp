/*
 * Finds the clip that belongs to a parameter value and samples its pose at a time wrapped or held
 * to the clip's length.
 */
#include "engine/render/AnimatorController.hpp"

#include <cassert>
#include <cmath>

namespace engine {

Pose AnimationClip::evaluate(float seconds) const {
    if (!pose)
        return {};
    // Dividing by a zero length in fmod would give NaN, so such a clip is a still pose.
    if (length <= 0.0f)
        return pose(0.0f);
    const float t = loop ? std::fmod(seconds, length) : std::min(seconds, length);
    return pose(t);
}

AnimatorController::AnimatorController(std::string parameter) : m_parameter(std::move(parameter)) {}

AnimatorController& AnimatorController::addState(int value, AnimationClip clip) {
    assert(clip.pose && "AnimatorController::addState: a state needs a pose function");
    m_states[value] = std::move(clip);
    return *this;
}

const AnimationClip* AnimatorController::clip(int value) const {
    const auto it = m_states.find(value);
    return it == m_states.end() ? nullptr : &it->second;
}

} // namespace engine
