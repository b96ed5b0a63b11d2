#include "engine/render/Animator.hpp"

#include "engine/core/Rotation.hpp"
#include "engine/core/Scene.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Animator::setController(AnimatorController controller) {
    m_controller = std::move(controller);
    m_stateTime = 0.0f;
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
    m_stateTime += scene().time().deltaTime;
    evaluate();
}

void Animator::evaluate() {
    if (!m_controller) {
        m_pose = {};
        return;
    }
    const AnimationClip* clip = m_controller->clip(getInteger(m_controller->parameter()));
    const Pose target = clip ? clip->evaluate(m_stateTime) : Pose{};
    const float blend = m_controller->blendTime();
    m_pose = blend > 0.0f && m_stateTime < blend
                 ? Pose::lerp(m_blendFrom, target, m_stateTime / blend)
                 : target;
}

} // namespace engine
