#include "engine/physics/HingeJoint.hpp"

#include "engine/core/Scene.hpp"
#include "engine/physics/RigidBody.hpp"

namespace engine {

RigidBody* HingeJoint::connectedBody() const {
    // Ids rather than a pointer: the body may be destroyed while the joint lives on.
    const SceneObject* o = scene().findObject(m_connectedObjectId);
    if (!o)
        return nullptr;
    for (RigidBody* body : o->getComponents<RigidBody>())
        if (body->id() == m_connectedBodyId)
            return body;
    return nullptr;
}

void HingeJoint::setConnectedBody(RigidBody* body) {
    m_connectedObjectId = body ? body->object().id() : 0;
    m_connectedBodyId = body ? body->id() : 0;
}

} // namespace engine
