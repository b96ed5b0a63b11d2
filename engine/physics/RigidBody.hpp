#pragma once

#include "engine/core/Component.hpp"

#include <glm/glm.hpp>

namespace engine {

enum class ForceMode {
    Force,  // a push over time: applied over the next physics step, scaled by its length
    Impulse // a blow: changes the velocity at once
};

// A body that its scene's physics moves on the fixed step: gravity, forces and drag change its
// velocity, the velocity moves its object's world position and rotation. A kinematic body is
// left where code puts it. Bodies turn about their object's origin; the inertia is that of a
// solid box the size of the object's box collider (scaled with the object), or of a unit cube
// when it has none.
class RigidBody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    glm::vec3 velocity{0.0f};
    // World axis times radians per second.
    glm::vec3 angularVelocity{0.0f};

    [[nodiscard]] glm::vec3 position() const;
    // Puts the body at a world position at once; its velocity is kept.
    void movePosition(const glm::vec3& worldPosition);
    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // A force at a world point: pushes the body and, off the origin, turns it.
    void addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);

protected:
    void onEnable() final;
    void onDisable() final;

private:
    friend class PhysicsWorld;

    // One semi-implicit Euler step: velocities first, then placement from the new velocities.
    void integrate(float dt, const glm::vec3& gravity);
    [[nodiscard]] glm::mat3 inverseWorldInertia() const;
    void addTorque(const glm::vec3& torque, ForceMode mode);

    glm::vec3 m_force{0.0f};
    glm::vec3 m_torque{0.0f};
};

} // namespace engine
