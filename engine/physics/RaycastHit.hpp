#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;
class SceneObject;

// What a ray cast found: the collider, the point on its surface, the distance from the ray's
// origin to that point, and the collider's object.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0.0f;
    SceneObject* object = nullptr;
};

} // namespace engine
