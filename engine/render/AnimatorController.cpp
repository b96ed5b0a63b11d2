/*
 * Turns state time into poses and integer values into clips. Time is snapped by stepAt before
 * evaluate samples the pose, and nextStep tells when that pose changes. Both use stepTimes when it
 * is filled and sampleRate otherwise, so they agree on the current step.
 */
#include "engine/render/AnimatorController.hpp"

#include "engine/time/PoseSteps.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {
// Slack for a frame woken at one of the listed steps: a tenth of a millisecond.
constexpr float kTimeSlack = 1e-4f;
} // namespace

Pose AnimationClip::evaluate(float seconds) const {
    if (!pose)
        return {};
    // A zero length would make fmod return NaN.
    if (length <= 0.0f)
        return pose(0.0f);
    const float t = loop ? std::fmod(seconds, length) : std::min(seconds, length);
    return pose(t);
}

// A looping clip of length 2 with steps 0, 0.5 and 1.5 gives, at 3.6 seconds, round 2 and index 2:
// stepAt returns 3.5, nextStep 4.
std::pair<float, std::size_t> AnimationClip::roundAndStep(float seconds) const {
    const float round =
        loop && length > 0.0f ? std::floor((seconds + kTimeSlack) / length) * length : 0.0f;
    const auto after =
        std::upper_bound(stepTimes.begin(), stepTimes.end(), seconds - round + kTimeSlack);
    // The minimum of 1 keeps the index from wrapping below 0 when no step has been reached.
    return {round,
            static_cast<std::size_t>(std::max(after - stepTimes.begin(), std::ptrdiff_t{1})) - 1};
}

float AnimationClip::stepAt(float seconds) const {
    if (!stepTimes.empty()) {
        const auto [round, step] = roundAndStep(seconds);
        return round + stepTimes[step];
    }
    return sampleRate > 0.0f ? static_cast<float>(steppedElapsed(0.0, seconds, sampleRate))
                             : seconds;
}

float AnimationClip::nextStep(float seconds) const {
    assert(stepped() && "AnimationClip::nextStep: the clip follows every frame");
    if (stepTimes.empty())
        return seconds + static_cast<float>(secondsToNextStep(seconds, sampleRate));
    const auto [round, step] = roundAndStep(seconds);
    if (step + 1 < stepTimes.size())
        return round + stepTimes[step + 1];
    // After the last step, a clip played once still has its end pose to show.
    return loop ? round + length + stepTimes.front() : length;
}

AnimatorController::AnimatorController(std::string parameter) : m_parameter(std::move(parameter)) {}

AnimatorController& AnimatorController::addState(int value, AnimationClip clip) {
    assert(clip.pose && "AnimatorController::addState: a state needs a pose function");
    assert((clip.stepTimes.empty() ||
            (clip.stepTimes.front() == 0.0f && clip.stepTimes.back() < clip.length &&
             std::is_sorted(clip.stepTimes.begin(), clip.stepTimes.end()))) &&
           "AnimatorController::addState: steps ascend from 0 within the clip");
    // A value already present gets its clip replaced; map nodes stay put, so pointers from clip()
    // survive later additions.
    m_states[value] = std::move(clip);
    return *this;
}

const AnimationClip* AnimatorController::clip(int value) const {
    const auto it = m_states.find(value);
    return it == m_states.end() ? nullptr : &it->second;
}

} // namespace engine
