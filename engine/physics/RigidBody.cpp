/*
 * Gathers forces and torques until the fixed step, which turns them into velocities and the
 * velocities into a new placement. Impulses bypass the accumulators and change the velocities at
 * once. Each step empties both accumulators, so a lasting push has to be added again before every
 * step.
 */
#include "engine/physics/RigidBody.hpp"

#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <cassert>

namespace engine {

glm::vec3 RigidBody::position() const {
    return transform().position();
}

void RigidBody::movePosition(const glm::vec3& worldPosition) {
    transform().setPosition(worldPosition);
}

void RigidBody::addForce(const glm::vec3& force, ForceMode mode) {
    assert(mass > 0.0f && "engine::RigidBody::addForce: mass must be positive");
    if (mode == ForceMode::Impulse)
        velocity += force / mass;
    else
        m_force += force;
}

void RigidBody::addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                                   ForceMode mode) {
    addForce(force, mode);
    // Torque is lever arm cross force: a push along the line through the origin gives zero and
    // does not turn the body.
    addTorque(glm::cross(worldPoint - position(), force), mode);
}

void RigidBody::addTorque(const glm::vec3& torque, ForceMode mode) {
    if (mode == ForceMode::Impulse)
        angularVelocity += inverseWorldInertia() * torque;
    else
        m_torque += torque;
}

glm::mat3 RigidBody::inverseWorldInertia() const {
    const BoxCollider* box = getComponent<BoxCollider>();
    const glm::vec3 extent =
        (box ? glm::abs(box->size) : glm::vec3(1.0f)) * glm::abs(transform().lossyScale());
    // With mass 12 and extents 1, 2, 3 the squares are 1, 4, 9 and the moments 13, 10, 5.
    const glm::vec3 sq = extent * extent;
    // Solid box: I = m/12 (b² + c²) about each axis. A flat box still turns about its thin
    // axes, so keep the moments away from zero.
    const glm::vec3 moments =
        glm::max(mass / 12.0f * glm::vec3(sq.y + sq.z, sq.x + sq.z, sq.x + sq.y), 1e-6f);
    const glm::mat3 r = glm::mat3_cast(transform().rotation());
    // Read right to left: the transpose takes a world torque into the box's axes, the diagonal
    // divides by the moments, and r turns the result back to world space.
    return r *
           glm::mat3(glm::vec3(1.0f / moments.x, 0, 0), glm::vec3(0, 1.0f / moments.y, 0),
                     glm::vec3(0, 0, 1.0f / moments.z)) *
           glm::transpose(r);
}

void RigidBody::integrate(float dt, const glm::vec3& gravity) {
    if (isKinematic) {
        // Dropped rather than kept, so forces added while kinematic do not burst out when the body
        // is released.
        m_force = m_torque = glm::vec3(0.0f);
        return;
    }
    assert(mass > 0.0f && "engine::RigidBody::integrate: mass must be positive");
    const glm::vec3 acceleration = (useGravity ? gravity : glm::vec3(0.0f)) + m_force / mass;
    // Dividing keeps drag stable at any step length: speed 10 with drag 1 and dt 0.5 falls to
    // about 6.67, and large drag nears zero without reversing the motion.
    velocity = (velocity + acceleration * dt) / (1.0f + drag * dt);
    angularVelocity =
        (angularVelocity + inverseWorldInertia() * m_torque * dt) / (1.0f + angularDrag * dt);
    m_force = m_torque = glm::vec3(0.0f);

    Transform& t = transform();
    const float angle = glm::length(angularVelocity) * dt;
    // Normalising a zero vector would give NaN, so a body that does not spin gets the identity
    // turn.
    const glm::quat turn = angle > 0.0f ? glm::angleAxis(angle, glm::normalize(angularVelocity))
                                        : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // The turn multiplies from the left because its axis is in world space; normalising stops
    // rounding errors from building up in the rotation.
    t.setPositionAndRotation(t.position() + velocity * dt, glm::normalize(turn * t.rotation()));
}

void RigidBody::onEnable() {
    scene().physics().add(*this);
}

void RigidBody::onDisable() {
    scene().physics().remove(*this);
}

} // namespace engine
