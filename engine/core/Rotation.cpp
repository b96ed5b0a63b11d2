#include "engine/core/Rotation.hpp"

#include <cmath>

namespace engine {

namespace {

float wrapDegrees(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0.0f)
        a += 360.0f;
    // fmod of a tiny negative number can land exactly on 360.
    return a >= 360.0f ? 0.0f : a;
}

} // namespace

glm::quat eulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 quatToEuler(const glm::quat& rotation) {
    // Rotation matrix R = Ry * Rx * Rz; read the angles back from its entries.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // glm is column-major: m[col][row].
    const float sinX = -m[2][1];
    const float clamped = sinX > 1.0f ? 1.0f : (sinX < -1.0f ? -1.0f : sinX);
    const float x = std::asin(clamped);
    float y = 0.0f;
    float z = 0.0f;
    if (std::fabs(clamped) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the whole turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)),
            wrapDegrees(glm::degrees(z))};
}

} // namespace engine
