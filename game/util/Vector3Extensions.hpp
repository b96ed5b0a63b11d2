#pragma once

#include <glm/glm.hpp>

// Rounding world positions to whole grid cells.
//
// Rounding takes the nearest integer with halves going to the even neighbour (0.5 -> 0,
// 1.5 -> 2, -1.5 -> -2), whatever the floating-point rounding mode. A component outside the
// 32-bit integer range saturates to INT_MIN or INT_MAX; NaN gives 0.
namespace Vector3Extensions {

[[nodiscard]] glm::ivec3 RoundVector3ToInt(const glm::vec3& v);

// Rounds v to a cell with hysteresis around prevTilePos in x and z: a coordinate more than half
// a cell away from the previous cell is pulled back by minOffset before rounding, so with
// 0 <= minOffset < 0.5 it reaches the next cell only beyond 0.5 + minOffset. y is rounded
// plainly.
[[nodiscard]] glm::ivec3
RoundVector3ToIntWithMinOffset(const glm::vec3& v, const glm::ivec3& prevTilePos, float minOffset);

} // namespace Vector3Extensions
