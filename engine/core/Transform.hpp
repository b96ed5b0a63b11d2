#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class SceneObject;

// Placement of a scene object: local position, rotation and scale relative to its parent.
// World values are derived on demand through the parent chain; the local-to-world matrix and
// its inverse are cached and rebuilt only after this transform or one above it changed. The
// hierarchy itself (who owns whom) lives in SceneObject; Transform only exposes it in placement
// terms.
class Transform {
public:
    explicit Transform(SceneObject& owner) : m_owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] SceneObject& object() const { return *m_owner; }
    [[nodiscard]] Transform* parent() const;
    [[nodiscard]] std::vector<Transform*> children() const;
    [[nodiscard]] std::size_t childCount() const;
    [[nodiscard]] Transform* child(std::size_t index) const;
    // Reparents the object; keepWorld keeps its world placement, otherwise its local one.
    void setParent(Transform* parent, bool keepWorld = true);
    [[nodiscard]] bool isChildOf(const Transform& ancestor) const;

    [[nodiscard]] const glm::vec3& localPosition() const { return m_localPosition; }
    [[nodiscard]] const glm::quat& localRotation() const { return m_localRotation; }
    [[nodiscard]] const glm::vec3& localScale() const { return m_localScale; }
    void setLocalPosition(const glm::vec3& p) {
        aboutToChange();
        m_localPosition = p;
        m_dirty = true;
    }
    void setLocalRotation(const glm::quat& r) {
        aboutToChange();
        m_localRotation = r;
        m_dirty = true;
    }
    void setLocalScale(const glm::vec3& s) {
        aboutToChange();
        m_localScale = s;
        m_dirty = true;
    }
    [[nodiscard]] glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    [[nodiscard]] glm::vec3 position() const;
    [[nodiscard]] glm::quat rotation() const;
    [[nodiscard]] glm::vec3 lossyScale() const;
    [[nodiscard]] glm::vec3 eulerAngles() const;
    void setPosition(const glm::vec3& world);
    void setRotation(const glm::quat& world);
    void setEulerAngles(const glm::vec3& degrees);
    void setPositionAndRotation(const glm::vec3& world, const glm::quat& rotation);
    void translate(const glm::vec3& worldOffset) { setPosition(position() + worldOffset); }

    [[nodiscard]] glm::mat4 localMatrix() const;
    [[nodiscard]] const glm::mat4& localToWorld() const;
    [[nodiscard]] const glm::mat4& worldToLocal() const;
    [[nodiscard]] glm::vec3 transformPoint(const glm::vec3& local) const;
    [[nodiscard]] glm::vec3 inverseTransformPoint(const glm::vec3& world) const;

    // The next change of the local values or of the parent first tells the object's
    // components that sleep until their object moves (Component::sleepUntilMoved).
    void watchNextChange() { m_watched = true; }

private:
    void aboutToChange() {
        if (m_watched)
            wakeWatchers();
    }
    void wakeWatchers();

    SceneObject* m_owner;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};

    // The cache: m_world was built from the local values (unless m_dirty) and from the
    // parent's matrix at version m_parentVersion; every rebuild bumps m_version.
    mutable glm::mat4 m_world{1.0f};
    mutable glm::mat4 m_inverse{1.0f};
    mutable const Transform* m_builtParent = nullptr;
    mutable std::uint64_t m_version = 0;
    mutable std::uint64_t m_parentVersion = 0;
    mutable std::uint64_t m_inverseVersion = 0;
    mutable bool m_dirty = true;
    bool m_watched = false;
};

} // namespace engine
