#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Euler angles in degrees, applied as z first, then x, then y (about the world axes), which is
// the order level designers expect from editors: a tilt (10, 0, 0) tips the top away, a
// (0, 0, a) turns +x toward +y by a degrees.
[[nodiscard]] glm::quat eulerToQuat(const glm::vec3& degrees);
// The inverse of eulerToQuat; each angle in [0, 360).
[[nodiscard]] glm::vec3 quatToEuler(const glm::quat& rotation);

} // namespace engine
