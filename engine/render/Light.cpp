/*
 * Finds the light's direction by rotating +z with its object's rotation.
 */
#include "engine/render/Light.hpp"

#include "engine/core/Transform.hpp"

namespace engine {

glm::vec3 Light::direction() const {
    return glm::normalize(transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f));
}

} // namespace engine
