/*
 * Maps world rays into object space for the shapes, and signs colliders in and out of the scene's
 * physics as they are enabled and disabled.
 */
#include "engine/physics/Collider.hpp"

#include "engine/core/Scene.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <glm/gtc/matrix_inverse.hpp>

#include <cassert>
#include <cmath>

namespace engine {

std::optional<Ray> Collider::toLocal(const Ray& worldRay) const {
    assert(glm::dot(worldRay.direction, worldRay.direction) > 0.0f &&
           "engine::Collider::toLocal: a ray needs a non-zero direction");
    const glm::mat4 toWorld = transform().localToWorld();
    if (std::abs(glm::determinant(glm::mat3(toWorld))) < 1e-12f)
        return std::nullopt;
    const glm::mat4 toObject = glm::affineInverse(toWorld);
    // Normalised before mapping, not after: at scale 2 the local direction has length 0.5, so t
    // still counts world units.
    return Ray{glm::vec3(toObject * glm::vec4(worldRay.origin, 1.0f)),
               glm::mat3(toObject) * glm::normalize(worldRay.direction)};
}

void Collider::onEnable() {
    scene().physics().add(*this);
}

void Collider::onDisable() {
    scene().physics().remove(*this);
}

} // namespace engine
