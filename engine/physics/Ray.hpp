#pragma once

#include <glm/glm.hpp>

namespace engine {

// A half-line in world space. Ray casts measure distances along the normalised direction, so
// the direction may be given at any length.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    [[nodiscard]] glm::vec3 pointAt(float distance) const {
        return origin + glm::normalize(direction) * distance;
    }
};

} // namespace engine
