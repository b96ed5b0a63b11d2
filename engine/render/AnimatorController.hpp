#pragma once

#include "engine/render/Pose.hpp"

#include <functional>
#include <map>
#include <string>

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

    [[nodiscard]] Pose evaluate(float seconds) const;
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
