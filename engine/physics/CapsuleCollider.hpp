#pragma once

#include "engine/physics/Collider.hpp"

#include <glm/glm.hpp>

namespace engine {

// A capsule in the object's local space: a cylinder of the given radius along one axis
// (direction 0 = x, 1 = y, 2 = z) capped by half spheres, height end to end including the caps.
// A height below twice the radius makes it a sphere. Ray casts test the shape in local space,
// so under non-uniform scale the capsule stretches with its object (its caps become ellipsoids)
// rather than keeping round ends.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    glm::vec3 center{0.0f};
    float height = 2.0f;
    int direction = 1;

    [[nodiscard]] std::optional<float> intersect(const Ray& worldRay) const override;
};

} // namespace engine
