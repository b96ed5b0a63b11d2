#include "engine/render/Animator.hpp"

#include "engine/core/Rotation.hpp"
#include "engine/core/Scene.hpp"
#include "engine/time/PoseSteps.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <limits>

namespace engine {

void Animator::setController(AnimatorController controller) {
    m_controller = std::move(controller);
    m_clip = m_controller->clip(getInteger(m_controller->parameter()));
    m_stateTime = 0.0f;
    setUpdating(true);
    m_blendFrom = m_pose;
    evaluate();
}

const AnimatorController* Animator::controller() const {
    return m_controller ? &*m_controller : nullptr;
}

void Animator::setInteger(const std::string& name, int value) {
    const auto it = m_integers.find(name);
    const int old = it == m_integers.end() ? 0 : it->second;
    m_integers[name] = value;
    if (!m_controller || name != m_controller->parameter() || old == value)
        return;
    m_clip = m_controller->clip(value);
    setUpdating(true);
    m_blendFrom = m_pose;
    m_stateTime = 0.0f;
    evaluate();
}

int Animator::getInteger(const std::string& name) const {
    const auto it = m_integers.find(name);
    return it == m_integers.end() ? 0 : it->second;
}

glm::mat4 Animator::offsetMatrix() const {
    return glm::translate(glm::mat4(1.0f), m_pose.position) *
           glm::mat4_cast(eulerToQuat(m_pose.rotation)) * glm::scale(glm::mat4(1.0f), m_pose.scale);
}

void Animator::onUpdate() {
    // A held pose needs no updates until the state changes.
    if (!playing()) {
        setUpdating(false);
        return;
    }
    m_stateTime += scene().time().deltaTime;
    evaluate();
    if (playing())
        scene().requestFrameIn(secondsToNextPose());
}

float Animator::sampledTime() const {
    // A clip played once ends on its last pose, wherever its last step fell.
    if (m_clip && !m_clip->loop && m_stateTime >= m_clip->length)
        return m_clip->length;
    return m_clip ? m_clip->stepAt(m_stateTime) : m_stateTime;
}

double Animator::secondsToNextPose() const {
    // A clip that is stepped, or still (the rest pose), steps on the pose grid, and so does the
    // short blend into it; any other clip follows every frame.
    const bool still = !m_clip || (!m_clip->loop && m_clip->length <= 0.0f);
    if (!still && !m_clip->stepped())
        return 0.0;
    const Time& time = scene().time();
    if (time.timeScale <= 0.0f)
        return std::numeric_limits<double>::infinity();
    const double toPose = m_stateTime < m_controller->blendTime()
                              ? 0.0
                              : static_cast<double>(m_clip->nextStep(m_stateTime)) - m_stateTime;
    return secondsToPoseGrid(time.time, toPose) / time.timeScale;
}

bool Animator::playing() const {
    if (!m_controller)
        return false;
    // A clip that has played to its end holds its pose, and so does a finished blend.
    return m_stateTime < m_controller->blendTime() ||
           (m_clip && (m_clip->loop || m_stateTime < m_clip->length));
}

void Animator::evaluate() {
    if (!m_controller) {
        m_pose = {};
        return;
    }
    const Pose target = m_clip ? m_clip->evaluate(sampledTime()) : Pose{};
    const float blend = m_controller->blendTime();
    m_pose = blend > 0.0f && m_stateTime < blend
                 ? Pose::lerp(m_blendFrom, target, m_stateTime / blend)
                 : target;
}

} // namespace engine
