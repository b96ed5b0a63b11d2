/*
 * Steps the signed-in bodies and answers ray casts by testing the signed-in colliders one after
 * another, so a cast's cost grows with their number.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/RigidBody.hpp"

#include <algorithm>
#include <cassert>

namespace engine {

void PhysicsWorld::step(float dt) {
    for (RigidBody* body : m_bodies)
        body->integrate(dt, m_gravity);
}

bool PhysicsWorld::moving() const {
    // Velocity plays no part: a non-kinematic body at rest counts too.
    return std::any_of(m_bodies.begin(), m_bodies.end(),
                       [](const RigidBody* body) { return !body->isKinematic; });
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance,
                                                std::uint32_t layerMask) const {
    assert(glm::dot(ray.direction, ray.direction) > 0.0f &&
           "engine::PhysicsWorld::raycast: a ray needs a non-zero direction");
    std::optional<RaycastHit> nearest;
    for (Collider* collider : m_colliders) {
        if (!LayerMask::contains(layerMask, collider->object().layer()))
            continue;
        const std::optional<float> t = collider->intersect(ray);
        // A hit at exactly maxDistance counts. At equal distances the collider signed in first
        // wins, since a later one must be strictly nearer; several shapes around the origin all
        // give 0.
        if (!t || *t > maxDistance || (nearest && *t >= nearest->distance))
            continue;
        nearest = RaycastHit{collider, ray.pointAt(*t), *t, &collider->object()};
    }
    return nearest;
}

} // namespace engine
