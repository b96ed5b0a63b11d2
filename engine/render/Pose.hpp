#pragma once

#include <glm/glm.hpp>

namespace engine {

// An offset an animation lays over its object's local placement: a move, a rotation (Euler
// degrees, as Transform uses) and a scale factor.
struct Pose {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};

    [[nodiscard]] static Pose lerp(const Pose& a, const Pose& b, float t);
};

} // namespace engine
