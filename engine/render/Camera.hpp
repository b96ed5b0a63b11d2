#pragma once

#include "engine/core/Component.hpp"
#include "engine/physics/Ray.hpp"

#include <glm/glm.hpp>

namespace engine {

class Scene;

// A perspective camera looking along its object's +z, x to the right, y up. Its picture fills
// the screen, so the aspect ratio comes from the platform's screen size (540 x 960 without a
// platform). Screen points are pixels with the origin at the bottom left.
class Camera final : public Component {
public:
    // The camera on the object tagged "MainCamera", else the first active camera; null when
    // the scene has none.
    [[nodiscard]] static Camera* main(const Scene& scene);

    // Vertical field of view in degrees.
    [[nodiscard]] float fieldOfView() const { return m_fieldOfView; }
    void setFieldOfView(float degrees) { m_fieldOfView = degrees; }
    [[nodiscard]] float nearClipPlane() const { return m_near; }
    [[nodiscard]] float farClipPlane() const { return m_far; }
    void setClipPlanes(float nearPlane, float farPlane);
    // Moves the picture on the screen without turning or moving the camera, in fractions of
    // the half screen (x right, y up): (0.5, 0) shows what lies straight ahead a quarter of
    // the screen right of the centre. Depth order and parallax stay those of the camera.
    [[nodiscard]] const glm::vec2& lensShift() const { return m_lensShift; }
    void setLensShift(const glm::vec2& shift) { m_lensShift = shift; }

    // The backdrop behind everything: a vertical gradient from bottom to top colour.
    [[nodiscard]] const glm::vec4& backgroundTop() const { return m_backgroundTop; }
    [[nodiscard]] const glm::vec4& backgroundBottom() const { return m_backgroundBottom; }
    void setBackground(const glm::vec4& top, const glm::vec4& bottom);

    [[nodiscard]] glm::ivec2 screenSize() const;
    [[nodiscard]] float aspect() const;
    [[nodiscard]] glm::mat4 viewMatrix() const;
    [[nodiscard]] glm::mat4 projectionMatrix() const;
    [[nodiscard]] glm::mat4 viewProjectionMatrix() const {
        return projectionMatrix() * viewMatrix();
    }

    // World point -> (x, y) screen pixels and z = distance in front of the camera along its
    // view axis (negative behind it).
    [[nodiscard]] glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    // Screen pixels (x, y) and z = distance in front of the camera -> world point.
    [[nodiscard]] glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
    // The ray from the camera's position through the screen point, direction normalised.
    [[nodiscard]] Ray screenPointToRay(const glm::vec2& screen) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    glm::vec2 m_lensShift{0.0f};
    glm::vec4 m_backgroundTop{0.99f, 0.93f, 0.86f, 1.0f};
    glm::vec4 m_backgroundBottom{0.93f, 0.82f, 0.86f, 1.0f};
};

} // namespace engine
