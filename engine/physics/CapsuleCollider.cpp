#include "engine/physics/CapsuleCollider.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

// Entry distance of the ray o + t d into the sphere (c, r), for an origin outside it.
std::optional<float> enterSphere(const Ray& ray, const glm::vec3& c, float r) {
    const glm::vec3 oc = ray.origin - c;
    const float dd = glm::dot(ray.direction, ray.direction);
    const float b = glm::dot(ray.direction, oc);
    const float disc = b * b - dd * (glm::dot(oc, oc) - r * r);
    if (disc < 0.0f)
        return std::nullopt;
    const float t = (-b - std::sqrt(disc)) / dd;
    return t >= 0.0f ? std::optional<float>(t) : std::nullopt;
}

// Entry distance into the side of the cylinder around segment a-b, for an origin outside it.
std::optional<float> enterCylinderSide(const Ray& ray, const glm::vec3& a, const glm::vec3& b,
                                       float r) {
    const glm::vec3 ba = b - a;
    const glm::vec3 oa = ray.origin - a;
    const float baba = glm::dot(ba, ba);
    const float bard = glm::dot(ba, ray.direction);
    const float baoa = glm::dot(ba, oa);
    const float k2 = baba * glm::dot(ray.direction, ray.direction) - bard * bard;
    if (baba < 1e-12f || std::abs(k2) < 1e-12f)
        return std::nullopt; // no side, or a ray along the axis: only the caps can be hit
    const float k1 = baba * glm::dot(oa, ray.direction) - baoa * bard;
    const float k0 = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
    const float disc = k1 * k1 - k2 * k0;
    if (disc < 0.0f)
        return std::nullopt;
    const float t = (-k1 - std::sqrt(disc)) / k2;
    const float along = baoa + t * bard;
    if (t < 0.0f || along < 0.0f || along > baba)
        return std::nullopt;
    return t;
}

float distanceToSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ba = b - a;
    const float len2 = glm::dot(ba, ba);
    const float s = len2 > 0.0f ? std::clamp(glm::dot(p - a, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + s * ba));
}

} // namespace

std::optional<float> CapsuleCollider::intersect(const Ray& worldRay) const {
    assert(direction >= 0 && direction < 3 &&
           "engine::CapsuleCollider::intersect: direction is 0 (x), 1 (y) or 2 (z)");
    const std::optional<Ray> local = toLocal(worldRay);
    if (!local)
        return std::nullopt;
    glm::vec3 axis(0.0f);
    axis[direction] = std::max(0.0f, 0.5f * height - radius);
    const glm::vec3 a = center - axis;
    const glm::vec3 b = center + axis;
    if (distanceToSegment(local->origin, a, b) <= radius)
        return 0.0f;
    // The capsule is the union of the side and the two end spheres; the first entry into any
    // of them is the entry into the whole.
    std::optional<float> best;
    for (const std::optional<float> t :
         {enterCylinderSide(*local, a, b, radius), enterSphere(*local, a, radius),
          enterSphere(*local, b, radius)})
        if (t && (!best || *t < *best))
            best = t;
    return best;
}

} // namespace engine
