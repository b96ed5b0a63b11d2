#pragma once

#include "engine/physics/Ray.hpp"
#include "engine/physics/RaycastHit.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class RigidBody;
class Scene;

// Colliders, ray casts and rigid bodies of one scene, integrated on the fixed step. Colliders
// and bodies sign themselves in while they are enabled on active objects.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene) : m_scene(&scene) {}
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Moves every non-kinematic body by one step of dt seconds.
    void step(float dt);
    // True while a non-kinematic body is signed in: the fixed steps move something.
    [[nodiscard]] bool moving() const;

    // The nearest collider that the ray enters within maxDistance, among those whose object's
    // layer is in layerMask.
    [[nodiscard]] std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance,
                                                    std::uint32_t layerMask) const;

    [[nodiscard]] const glm::vec3& gravity() const { return m_gravity; }
    void setGravity(const glm::vec3& gravity) { m_gravity = gravity; }

    [[nodiscard]] Scene& scene() const { return *m_scene; }

private:
    friend class Collider;
    friend class RigidBody;

    void add(Collider& collider) { m_colliders.push_back(&collider); }
    void remove(Collider& collider) { std::erase(m_colliders, &collider); }
    void add(RigidBody& body) { m_bodies.push_back(&body); }
    void remove(RigidBody& body) { std::erase(m_bodies, &body); }

    Scene* m_scene;
    glm::vec3 m_gravity{0.0f, -9.81f, 0.0f};
    std::vector<Collider*> m_colliders;
    std::vector<RigidBody*> m_bodies;
};

} // namespace engine
