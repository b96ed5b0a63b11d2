#pragma once

#include "engine/core/Component.hpp"

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

class RigidBody;

// Angle limits of a joint in degrees, with how it bounces off them.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
    float bounciness = 0.0f;
    float bounceMinVelocity = 0.2f;
    float contactDistance = 0.0f;
};

// A hinge between its object's body and another body: its settings only, kept for the tools
// that build and copy object hierarchies; the physics step does not solve joints.
class HingeJoint : public Component {
public:
    bool autoConfigureConnectedAnchor = true;
    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    bool useLimits = false;
    JointLimits limits;

    // The body at the other end, or none; a destroyed body reads as none.
    [[nodiscard]] RigidBody* connectedBody() const;
    void setConnectedBody(RigidBody* body);

private:
    std::uint64_t m_connectedObjectId = 0;
    std::uint64_t m_connectedBodyId = 0;
};

} // namespace engine
