/*
 * Derives world placement from local values on demand and turns world values back into local ones.
 * A change is not pushed down to descendants: localToWorld climbs to the root and each transform
 * compares its parent's version with the one it was built from. The world setters convert through
 * the parent and end in the local setters, which wake watchers and mark the cache dirty.
 */
#include "engine/core/Transform.hpp"

#include "engine/core/Rotation.hpp"
#include "engine/core/SceneObject.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Transform* Transform::parent() const {
    SceneObject* p = m_owner->parent();
    return p ? &p->transform() : nullptr;
}

std::vector<Transform*> Transform::children() const {
    std::vector<Transform*> out;
    out.reserve(m_owner->childCount());
    for (std::size_t i = 0; i < m_owner->childCount(); ++i)
        out.push_back(&m_owner->child(i).transform());
    return out;
}

std::size_t Transform::childCount() const {
    return m_owner->childCount();
}

Transform* Transform::child(std::size_t index) const {
    return &m_owner->child(index).transform();
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    aboutToChange();
    // World values come through the parent chain, so they must be read before reparent switches to
    // the new one.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    m_owner->reparent(parent ? &parent->object() : nullptr);
    m_dirty = true;
    if (!keepWorld)
        return;
    setPositionAndRotation(worldPos, worldRot);
    const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
    // Scale is undone per axis: a world scale of 6 under a parent scale of 2 gives a local 3.
    setLocalScale(worldScale / parentScale);
}

void Transform::wakeWatchers() {
    // Cleared before the wake, so a watch requested again during it holds for the next change.
    m_watched = false;
    m_owner->wakeMoveSleepers();
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent(); t; t = t->parent())
        if (t == &ancestor)
            return true;
    return false;
}

glm::vec3 Transform::localEulerAngles() const {
    return quatToEuler(m_localRotation);
}

void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    setLocalRotation(eulerToQuat(degrees));
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    if (!p)
        return m_localPosition;
    // The cached world matrix carries it; a still object pays no multiplication. A moving
    // one takes the parent's matrix times its local position, the column the full product
    // would give, term for term in the same order, without building its own matrix.
    const glm::mat4& above = p->localToWorld();
    // The localToWorld call above has already brought the parent's version up to date; comparing
    // earlier could accept a stale matrix.
    if (!m_dirty && p == m_builtParent && p->m_version == m_parentVersion)
        return glm::vec3(m_world[3]);
    return glm::vec3(above[0] * m_localPosition.x + above[1] * m_localPosition.y +
                     above[2] * m_localPosition.z + above[3]);
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? glm::normalize(p->rotation() * m_localRotation) : m_localRotation;
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    // A per-axis product, so under rotated parents with uneven scale it only approximates what the
    // full matrix does.
    return p ? p->lossyScale() * m_localScale : m_localScale;
}

glm::vec3 Transform::eulerAngles() const {
    return quatToEuler(rotation());
}

void Transform::setPosition(const glm::vec3& world) {
    const Transform* p = parent();
    setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

void Transform::setRotation(const glm::quat& world) {
    const Transform* p = parent();
    // Solves parent * local = world for local, which is why the inverse stands on the left.
    setLocalRotation(p ? glm::normalize(glm::inverse(p->rotation()) * world) : world);
}

void Transform::setEulerAngles(const glm::vec3& degrees) {
    setRotation(eulerToQuat(degrees));
}

void Transform::setPositionAndRotation(const glm::vec3& world, const glm::quat& rotation) {
    setPosition(world);
    setRotation(rotation);
}

glm::mat4 Transform::localMatrix() const {
    // Points are scaled, then rotated, then moved: with scale 2, no rotation and position (5, 0,
    // 0), the point (1, 0, 0) lands on (7, 0, 0).
    glm::mat4 m = glm::translate(glm::mat4(1.0f), m_localPosition);
    m *= glm::mat4_cast(m_localRotation);
    return glm::scale(m, m_localScale);
}

const glm::mat4& Transform::localToWorld() const {
    const Transform* p = parent();
    const glm::mat4* above = p ? &p->localToWorld() : nullptr;
    // Read after the parent's localToWorld, which may raise it. If the parent goes from 3 to 4
    // while this transform stored 3, the mismatch forces a rebuild, and the new version here does
    // the same for children when they are asked. The parent pointer is compared too, since two
    // parents can share a version number.
    const std::uint64_t parentVersion = p ? p->m_version : 0;
    if (m_dirty || p != m_builtParent || parentVersion != m_parentVersion) {
        m_world = above ? *above * localMatrix() : localMatrix();
        m_builtParent = p;
        m_parentVersion = parentVersion;
        m_dirty = false;
        ++m_version;
    }
    return m_world;
}

const glm::mat4& Transform::worldToLocal() const {
    const glm::mat4& world = localToWorld();
    // Both versions start at 0 and the first build makes m_version 1, so the initial identity
    // inverse is never taken for a computed one.
    if (m_inverseVersion != m_version) {
        m_inverse = glm::inverse(world);
        m_inverseVersion = m_version;
    }
    return m_inverse;
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

} // namespace engine
