/*
 * Stateless helpers for angles, directions, circles and nearest points. Units differ between them:
 * the angle-between, rotate-direction, normalize, clamp and round functions work in degrees, while
 * the circle functions and RotateByAngle take or return radians. The 2D circle functions work in
 * the x-y plane and the 3D ones in the x-z plane. AngleOnCircle gives the angle that MoveInCircle
 * and PointOnCircle take. Inputs with no direction or no span get a fixed result instead of a
 * division by zero.
 */
#include "game/util/MathHelper.hpp"

#include "engine/core/Rotation.hpp"
#include "engine/core/Transform.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace MathHelper {

namespace {

// The degrees-per-radian factor the angle functions have always used; kept as this literal so
// that results match to the last bit wherever the functions are used.
constexpr float kRadToDeg = 57.29578f;

// Unsigned angle in degrees between d and +x, 0 for a vector too short to have a direction.
float angleFromPlusX(const glm::vec2& d) {
    // The length of d times the length of the unit vector (1, 0).
    const float m = std::sqrt(glm::dot(d, d) * 1.0f);
    if (m < 1e-15f)
        return 0.0f;
    // Rounding can push the ratio just past 1, where acos would return NaN; the clamp prevents
    // that.
    return std::acos(std::clamp(d.x / m, -1.0f, 1.0f)) * kRadToDeg;
}

glm::quat rotationAboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

} // namespace

// acos cannot tell up from down, so the sign comes from y: from (0, 0) to (0, -1) gives -90. A
// point level with vec1 and to its left gives +180.
float AngleBetween(const glm::vec2& vec1, const glm::vec2& vec2) {
    const float a = angleFromPlusX(vec2 - vec1);
    return vec2.y < vec1.y ? -a : a;
}

float AngleBetween3D(const glm::vec3& vec1, const glm::vec3& vec2) {
    const float a = angleFromPlusX(glm::vec2(vec2.x - vec1.x, vec2.y - vec1.y));
    return vec2.z < vec1.z ? -a : a;
}

// Values outside the source range are extrapolated, not clamped: from 0..10 to 100..200, 5 gives
// 150 and 15 gives 250.
float Remap(float value, float from1, float to1, float from2, float to2) {
    const float span = to1 - from1;
    if (span == 0.0f)
        return from2;
    return (value - from1) / span * (to2 - from2) + from2;
}

glm::vec3 DirectionTo(const glm::vec3& from, const glm::vec3& target) {
    const glm::vec3 d = target - from;
    const float length = std::sqrt(glm::dot(d, d));
    if (length == 0.0f)
        return glm::vec3(0.0f);
    return d / length;
}

glm::vec3 PerpendicularVector2D(const glm::vec3& vector, bool left) {
    return left ? glm::vec3(vector.y, -vector.x, 0.0f) : glm::vec3(-vector.y, vector.x, 0.0f);
}

// Positive angles turn counter-clockwise about z: (1, 0, 0) by 90 degrees becomes (0, 1, 0), and z
// is kept.
glm::vec3 RotateDirectionByAngle(const glm::vec3& direction, float angle) {
    const float a = glm::radians(angle);
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {direction.x * c - direction.y * s, direction.x * s + direction.y * c, direction.z};
}

glm::quat LookAt2D(const glm::vec3& from, const glm::vec3& target) {
    const float a = std::atan2(from.y - target.y, from.x - target.x) * kRadToDeg;
    // The angle is that of the direction from target back to from, so after the 90 degree shift
    // the local -y axis points at the target. A target straight below gives 90 - 90 = 0, no
    // rotation.
    return rotationAboutZ(a - 90.0f);
}

float AngleOnCircle(const glm::vec2& circleCenter, const glm::vec2& pointOnCircle) {
    return std::atan2(pointOnCircle.y - circleCenter.y, pointOnCircle.x - circleCenter.x);
}

float AngleOnCircle3D(const glm::vec3& circleCenter, const glm::vec3& point) {
    return std::atan2(point.z - circleCenter.z, point.x - circleCenter.x);
}

glm::vec3 MoveInCircle(const glm::vec3& circleCenter, float radius, float angleOnCircle,
                       float angularVelocity, bool clockWise, float deltaTime) {
    const float s = clockWise ? -1.0f : 1.0f;
    // Nothing is stored between calls, so the caller has to advance angleOnCircle itself to keep
    // moving.
    const float theta = angleOnCircle + s * angularVelocity * deltaTime;
    return {circleCenter.x + radius * std::cos(theta), circleCenter.y + radius * std::sin(theta),
            0.0f};
}

glm::vec3 MoveInCircleByAngle3D(const glm::vec3& circleCenter, float startAngle, float angle) {
    return PointOnCircle3D(circleCenter, startAngle + angle);
}

// The circle has radius 1, and the result lies at z = 0 whatever the centre's z.
glm::vec3 PointOnCircle(const glm::vec3& circleCenter, float angle) {
    return {circleCenter.x + std::cos(angle), circleCenter.y + std::sin(angle), 0.0f};
}

glm::vec3 PointOnCircle3D(const glm::vec3& circleCenter, float angle) {
    return {circleCenter.x + std::cos(angle), 0.0f, circleCenter.z + std::sin(angle)};
}

glm::vec3 RotateByAngle(const glm::vec3& vector, float angle) {
    // Only the direction in the x-z plane survives: the result has length 1 and y = 0.
    const float theta = std::atan2(vector.z, vector.x) + angle;
    return {std::cos(theta), 0.0f, std::sin(theta)};
}

engine::Transform* GetClosest(const glm::vec3& referencePoint,
                              std::span<engine::Transform* const> objects, float maxDistance) {
    float best = std::numeric_limits<float>::infinity();
    engine::Transform* result = nullptr;
    for (engine::Transform* object : objects) {
        const float d = glm::distance(object->position(), referencePoint);
        // Both comparisons are strict: the earlier of two equally near objects wins, and one
        // exactly at maxDistance is left out. With no match the result is null.
        if (d < best && d < maxDistance) {
            result = object;
            best = d;
        }
    }
    return result;
}

glm::vec3 GetClosest(const glm::vec3& referencePoint, std::span<const glm::vec3> objects) {
    float best = std::numeric_limits<float>::infinity();
    // Returned unchanged for an empty span, so callers can recognise it by its infinite
    // components.
    glm::vec3 result(-std::numeric_limits<float>::infinity());
    for (const glm::vec3& point : objects) {
        const float d = glm::distance(point, referencePoint);
        if (d < best) {
            result = point;
            best = d;
        }
    }
    return result;
}

float NormalizeAngle(float eulerAngle) {
    float r = std::fmod(eulerAngle, 360.0f);
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here.
    if (r < 0.0f)
        r += 360.0f;
    return r;
}

float ClampAngle(float angle, float min, float max) {
    // Counts the whole turns between the angle and the 360 degree window centred on the middle of
    // the range. For -30..30, an angle of 200 gives t = 380 / 360, so one turn; the limits become
    // 330..390 and the result is 330. The result stays in the angle's own turn and is not brought
    // back to -30.
    const float t = (angle - ((min + max) * 0.5f - 180.0f)) / 360.0f;
    // Whole turns as an integer first, so the window moves by exact multiples of 360.
    const auto turns = static_cast<std::int64_t>(std::floor(t));
    const auto offset = static_cast<float>(turns * 360);
    const float lo = min + offset;
    const float hi = max + offset;
    if (angle < lo)
        return lo;
    if (angle > hi)
        return hi;
    return angle;
}

glm::quat RoundRotation2D(const glm::quat& rotation, float anglePrecision) {
    // A step of 0 would divide by zero below, so the rotation comes back untouched, with its x and
    // y parts.
    if (anglePrecision == 0.0f)
        return rotation;
    const float p = anglePrecision;
    const float z = engine::quatToEuler(rotation).z;
    const float lower = std::floor(z / p) * p;
    const float upper = std::ceil(z / p) * p;
    // A tie goes to the upper step: with a precision of 45, 22.5 becomes 45, while 50 goes down to
    // 45.
    const float chosen = std::fabs(lower - z) < std::fabs(upper - z) ? lower : upper;
    // Built from z alone, so any tilt about x or y is dropped.
    return rotationAboutZ(chosen);
}

} // namespace MathHelper
