/*
 * Finds where a ray enters the box by narrowing one range of distances, axis by axis, in local
 * space.
 */
#include "engine/physics/BoxCollider.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

std::optional<float> BoxCollider::intersect(const Ray& worldRay) const {
    const std::optional<Ray> local = toLocal(worldRay);
    if (!local)
        return std::nullopt;
    const glm::vec3 lo = center - 0.5f * glm::abs(size);
    const glm::vec3 hi = center + 0.5f * glm::abs(size);
    // Starting at 0 makes an origin inside the box hit at 0 and rejects a box behind the ray,
    // whose exit is negative.
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::max();
    // Slab test: the ray is inside the box while it is inside all three pairs of planes.
    for (int axis = 0; axis < 3; ++axis) {
        const float o = local->origin[axis];
        const float d = local->direction[axis];
        if (std::abs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis])
                return std::nullopt;
            continue;
        }
        // From o = -3 with d = 2, planes at -1 and 1 give 1 and 2; a negative d swaps them, hence
        // min and max.
        const float t1 = (lo[axis] - o) / d;
        const float t2 = (hi[axis] - o) / d;
        enter = std::max(enter, std::min(t1, t2));
        exit = std::min(exit, std::max(t1, t2));
        if (enter > exit)
            return std::nullopt;
    }
    return enter;
}

} // namespace engine
