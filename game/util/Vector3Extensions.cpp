#include "game/util/Vector3Extensions.hpp"

#include <cmath>
#include <limits>

namespace Vector3Extensions {

namespace {

// Explicit rather than std::nearbyint, which follows the current rounding mode.
float roundHalfToEven(float v) {
    const float lower = std::floor(v);
    const float fraction = v - lower;
    if (fraction > 0.5f)
        return lower + 1.0f;
    if (fraction < 0.5f)
        return lower;
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int toInt(float rounded) {
    // 2^31 is exact in floats; every float below it and at or above -2^31 converts safely.
    constexpr float kLimit = 2147483648.0f;
    if (std::isnan(rounded))
        return 0;
    if (rounded >= kLimit)
        return std::numeric_limits<int>::max();
    if (rounded < -kLimit)
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

int roundToInt(float v) {
    return toInt(roundHalfToEven(v));
}

// The coordinate pulled back toward the previous cell once it is more than half a cell away.
float withHysteresis(float v, int previous, float minOffset) {
    const float d = v - static_cast<float>(previous);
    if (d > 0.5f)
        return v - minOffset;
    if (d < -0.5f)
        return v + minOffset;
    return v;
}

} // namespace

glm::ivec3 RoundVector3ToInt(const glm::vec3& v) {
    return {roundToInt(v.x), roundToInt(v.y), roundToInt(v.z)};
}

glm::ivec3 RoundVector3ToIntWithMinOffset(const glm::vec3& v, const glm::ivec3& prevTilePos,
                                          float minOffset) {
    return {roundToInt(withHysteresis(v.x, prevTilePos.x, minOffset)), roundToInt(v.y),
            roundToInt(withHysteresis(v.z, prevTilePos.z, minOffset))};
}

} // namespace Vector3Extensions
