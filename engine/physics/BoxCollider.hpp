#pragma once

#include "engine/physics/Collider.hpp"

#include <glm/glm.hpp>

namespace engine {

// A box in the object's local space, centred on center with edge lengths size; the object's
// world transform (rotation and scale included) places it in the world.
class BoxCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    [[nodiscard]] std::optional<float> intersect(const Ray& worldRay) const override;
};

} // namespace engine
