#include "engine/render/Camera.hpp"

#include "engine/core/Scene.hpp"
#include "engine/platform/Platform.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <cassert>
#include <vector>

namespace engine {

namespace {
constexpr glm::ivec2 kDefaultScreen{540, 960};

// The enabled cameras of a game, in the order they were enabled: the main camera is asked for
// every frame and by game code, and a walk of the whole hierarchy each time costs more than the
// rest of the frame's bookkeeping.
struct EnabledCameras {
    std::vector<Camera*> list;
};
} // namespace

Camera* Camera::main(const Scene& scene) {
    const EnabledCameras* cameras = scene.context().find<EnabledCameras>();
    if (!cameras)
        return nullptr;
    Camera* first = nullptr;
    for (Camera* c : cameras->list) {
        if (c->object().tag() == "MainCamera")
            return c;
        if (!first)
            first = c;
    }
    return first;
}

void Camera::onEnable() {
    scene().context().get<EnabledCameras>().list.push_back(this);
}

void Camera::onDisable() {
    std::erase(scene().context().get<EnabledCameras>().list, this);
}

void Camera::setClipPlanes(float nearPlane, float farPlane) {
    assert(nearPlane > 0.0f && farPlane > nearPlane &&
           "Camera::setClipPlanes: need 0 < near < far");
    m_near = nearPlane;
    m_far = farPlane;
}

void Camera::setBackground(const glm::vec4& top, const glm::vec4& bottom) {
    m_backgroundTop = top;
    m_backgroundBottom = bottom;
}

glm::ivec2 Camera::screenSize() const {
    const Platform* p = scene().platform();
    const glm::ivec2 size = p ? p->screenSize() : kDefaultScreen;
    return glm::max(size, glm::ivec2(1));
}

float Camera::aspect() const {
    const glm::vec2 s = screenSize();
    return s.x / s.y;
}

glm::mat4 Camera::viewMatrix() const {
    // The camera's local frame is already x right, y up, z forward: the view matrix is just
    // the inverse of its rigid placement (scale is ignored).
    const glm::mat4 placement = glm::translate(glm::mat4(1.0f), transform().position()) *
                                glm::mat4_cast(transform().rotation());
    return glm::inverse(placement);
}

glm::mat4 Camera::projectionMatrix() const {
    // The shift moves clip x and y in proportion to w, so it is a shift of the whole picture.
    return glm::translate(glm::mat4(1.0f), glm::vec3(m_lensShift, 0.0f)) *
           glm::perspectiveLH_NO(glm::radians(m_fieldOfView), aspect(), m_near, m_far);
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const glm::vec2 size = screenSize();
    return {(ndc + 1.0f) * 0.5f * size, view.z};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec2 size = screenSize();
    const glm::vec2 ndc = glm::vec2(screen) / size * 2.0f - 1.0f - m_lensShift;
    const float halfHeight = std::tan(glm::radians(m_fieldOfView) * 0.5f);
    const glm::vec3 view{ndc.x * halfHeight * aspect() * screen.z, ndc.y * halfHeight * screen.z,
                         screen.z};
    return transform().position() + transform().rotation() * view;
}

Ray Camera::screenPointToRay(const glm::vec2& screen) const {
    const glm::vec3 origin = transform().position();
    const glm::vec3 through = screenToWorldPoint({screen, 1.0f});
    return {origin, glm::normalize(through - origin)};
}

} // namespace engine
