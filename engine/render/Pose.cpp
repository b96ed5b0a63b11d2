/*
 * Blends two poses part by part, mixing rotation as plain Euler degrees, with t unclamped.
 */
#include "engine/render/Pose.hpp"

namespace engine {

Pose Pose::lerp(const Pose& a, const Pose& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.rotation, b.rotation, t),
            glm::mix(a.scale, b.scale, t)};
}

} // namespace engine
