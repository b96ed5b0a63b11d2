#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/AnimatorController.hpp"
#include "engine/render/Pose.hpp"

#include <glm/glm.hpp>

#include <map>
#include <optional>
#include <string>

namespace engine {

// Plays an AnimatorController on game time. The current pose is an offset drawn on top of the
// object's local placement (children follow it), so tweens and physics that move the
// transform never fight the animation, and ray casts see the transform alone.
class Animator final : public Component {
public:
    void setController(AnimatorController controller);
    [[nodiscard]] const AnimatorController* controller() const;

    // Parameters not set read 0. Setting the controller's parameter to a new value enters
    // that state (its clip starts from the beginning); setting the same value changes nothing.
    void setInteger(const std::string& name, int value);
    [[nodiscard]] int getInteger(const std::string& name) const;

    [[nodiscard]] const Pose& pose() const { return m_pose; }
    // The pose as a matrix, applied after the object's local matrix.
    [[nodiscard]] glm::mat4 offsetMatrix() const;
    [[nodiscard]] float stateTime() const { return m_stateTime; }
    // True while the pose changes with time: a looping clip, one not yet at its end, a blend.
    [[nodiscard]] bool playing() const;

protected:
    void onUpdate() override;

private:
    void evaluate();
    // The state time the clip is evaluated at: stepped at the clip's sample rate.
    [[nodiscard]] float sampledTime() const;
    [[nodiscard]] double secondsToNextPose() const;

    std::optional<AnimatorController> m_controller;
    const AnimationClip* m_clip = nullptr; // the current state's, in m_controller
    std::map<std::string, int, std::less<>> m_integers;
    Pose m_pose;
    Pose m_blendFrom;
    float m_stateTime = 0.0f;
};

} // namespace engine
