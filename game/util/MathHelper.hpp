#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <span>

namespace engine {
class Transform;
}

// Small stateless geometry functions for 2D and 3D game code. All arithmetic is in floats.
// Units differ by function and are part of each name's contract: the rotation and Euler-angle
// functions work in degrees, the circle functions in radians. A rotation about z by a positive
// angle turns +x toward +y.
//
// Where a formula would divide by zero the function returns a defined value instead of NaN;
// each such case is listed with its function.
namespace MathHelper {

// Signed direction angle of vec2 seen from vec1, in degrees within [-180, 180], growing
// counter-clockwise from +x; the sign comes from vec2.y < vec1.y. Equal points give 0.
[[nodiscard]] float AngleBetween(const glm::vec2& vec1, const glm::vec2& vec2);
// Like AngleBetween over the x-y difference only, but the sign comes from vec2.z < vec1.z.
[[nodiscard]] float AngleBetween3D(const glm::vec3& vec1, const glm::vec3& vec2);

// Maps value from [from1, to1] onto [from2, to2] without clamping.
// from1 == to1 (an empty source range) returns from2.
[[nodiscard]] float Remap(float value, float from1, float to1, float from2, float to2);

// Unit vector from `from` toward `target`. When the two are equal (or so close that the squared
// distance is 0 in floats) the zero vector is returned.
[[nodiscard]] glm::vec3 DirectionTo(const glm::vec3& from, const glm::vec3& target);

// A perpendicular in the x-y plane: left gives (y, -x, 0), otherwise (-y, x, 0). z is dropped.
[[nodiscard]] glm::vec3 PerpendicularVector2D(const glm::vec3& vector, bool left);

// direction rotated about z by angle degrees.
[[nodiscard]] glm::vec3 RotateDirectionByAngle(const glm::vec3& direction, float angle);

// The rotation about +z that points +y along from - target, so the -y side faces the target.
[[nodiscard]] glm::quat LookAt2D(const glm::vec3& from, const glm::vec3& target);

// Angle of pointOnCircle around circleCenter in the x-y plane, radians in (-pi, pi].
[[nodiscard]] float AngleOnCircle(const glm::vec2& circleCenter, const glm::vec2& pointOnCircle);
// Angle of point around circleCenter in the x-z plane (y ignored), radians.
[[nodiscard]] float AngleOnCircle3D(const glm::vec3& circleCenter, const glm::vec3& point);

// One frame's step around a circle in the x-y plane: the point at angleOnCircle advanced by
// angularVelocity (radians per second) times deltaTime, clockwise when clockWise. The result's
// z is 0. The caller keeps its own angle; pass the frame's scaled delta as deltaTime.
[[nodiscard]] glm::vec3 MoveInCircle(const glm::vec3& circleCenter, float radius,
                                     float angleOnCircle, float angularVelocity, bool clockWise,
                                     float deltaTime);
// Point at startAngle + angle (radians) on the unit circle around circleCenter in the x-z
// plane, y = 0.
[[nodiscard]] glm::vec3 MoveInCircleByAngle3D(const glm::vec3& circleCenter, float startAngle,
                                              float angle);
// Point at angle (radians) on the unit circle around circleCenter in the x-y plane, z = 0.
[[nodiscard]] glm::vec3 PointOnCircle(const glm::vec3& circleCenter, float angle);
// Point at angle (radians) on the unit circle around circleCenter in the x-z plane, y = 0.
[[nodiscard]] glm::vec3 PointOnCircle3D(const glm::vec3& circleCenter, float angle);
// The x-z direction of vector turned by angle radians, as a unit vector with y = 0; the input's
// length and y are dropped.
[[nodiscard]] glm::vec3 RotateByAngle(const glm::vec3& vector, float angle);

// The object nearest to referencePoint that lies strictly closer than maxDistance; ties keep
// the earlier object. nullptr when there is none.
[[nodiscard]] engine::Transform* GetClosest(const glm::vec3& referencePoint,
                                            std::span<engine::Transform* const> objects,
                                            float maxDistance);
// The point nearest to referencePoint; ties keep the earlier point. An empty span gives
// (-inf, -inf, -inf).
[[nodiscard]] glm::vec3 GetClosest(const glm::vec3& referencePoint,
                                   std::span<const glm::vec3> objects);

// eulerAngle (degrees) moved by whole turns into [0, 360): the truncating remainder by 360,
// plus 360 when negative. A negative angle too small to survive that addition in floats
// (|angle| up to about 1.5e-5) comes out as 360.
[[nodiscard]] float NormalizeAngle(float eulerAngle);

// angle clamped to [min, max] after the window has been moved by whole turns so that its
// middle lies within half a turn of angle. The result stays in the turn of the input angle.
[[nodiscard]] float ClampAngle(float angle, float min, float max);

// rotation replaced by the rotation about +z by its z Euler angle (in [0, 360)) snapped to the
// nearer multiple of anglePrecision degrees; a tie takes the upper multiple. The x and y Euler
// angles become 0. anglePrecision 0 returns the rotation unchanged.
[[nodiscard]] glm::quat RoundRotation2D(const glm::quat& rotation, float anglePrecision);

} // namespace MathHelper
