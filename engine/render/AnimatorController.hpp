#pragma once

#include "engine/render/Pose.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// One state's animation: a pose as a function of the seconds since the state was entered.
// A clip that does not loop holds its pose at `length` once it has played.
struct AnimationClip {
    std::function<Pose(float)> pose;
    float length = 1.0f;
    bool loop = true;
    // Poses per second of game time for decorative motion that looks smooth at a lower rate
    // than the display's (a sway, a pulse): the screen is drawn again only when the pose
    // steps. 0 follows every frame.
    float sampleRate = 0.0f;
    // Where the pose steps instead, in seconds from the clip's start (ascending, the first 0,
    // all below the length; a looping clip steps there in every round): for motion whose speed
    // changes, such as a sway that is quick in the middle and slow where it turns, so that
    // every step moves it about as far and no frame is drawn for a step too small to see.
    std::vector<float> stepTimes = {};

    [[nodiscard]] Pose evaluate(float seconds) const;
    // True when the pose steps (sampleRate or stepTimes) rather than following every frame.
    [[nodiscard]] bool stepped() const { return sampleRate > 0.0f || !stepTimes.empty(); }
    // The time whose pose shows at `seconds` of state time: the last step at or before it (with
    // a little slack, so that a frame woken for a step always lands on it), or `seconds` itself
    // when the clip is not stepped.
    [[nodiscard]] float stepAt(float seconds) const;
    // The state time of the step after the one that shows at `seconds` (stepped clips only).
    [[nodiscard]] float nextStep(float seconds) const;

private:
    // The start of the round that `seconds` falls in (with the slack), and the step of it at
    // or before `seconds`, as an index into stepTimes.
    [[nodiscard]] std::pair<float, std::size_t> roundAndStep(float seconds) const;
};

// A state machine written in code: the value of one integer parameter picks the state, and
// each state plays its clip. A value without a state shows the rest pose.
class AnimatorController {
public:
    explicit AnimatorController(std::string parameter = "State");

    AnimatorController& addState(int value, AnimationClip clip);
    [[nodiscard]] const std::string& parameter() const { return m_parameter; }
    // Null when no state has this value.
    [[nodiscard]] const AnimationClip* clip(int value) const;
    // Seconds over which a change of state blends from the old pose into the new one.
    [[nodiscard]] float blendTime() const { return m_blendTime; }
    void setBlendTime(float seconds) { m_blendTime = seconds; }

private:
    std::string m_parameter;
    std::map<int, AnimationClip> m_states;
    float m_blendTime = 0.08f;
};

} // namespace engine
