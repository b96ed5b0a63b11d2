#include "engine/render/TrailRenderer.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/RenderQueue.hpp"

namespace engine {

void TrailRenderer::onEnable() {
    m_points.clear();
}

void TrailRenderer::onUpdate() {
    if (!m_emitting && m_points.empty())
        return;
    m_now = scene().time().time;
    std::erase_if(m_points, [&](const Point& p) { return m_now - p.born >= m_time; });
    if (!m_emitting)
        return;
    const glm::vec3 here = transform().position();
    if (m_points.empty() || glm::distance(m_points.back().position, here) >= m_minVertexDistance)
        m_points.push_back({here, m_now});
}

void TrailRenderer::emit(RenderQueue& queue, const glm::mat4& world) const {
    const glm::vec4 color = materialColor();
    if (m_points.empty() || color.a <= 0.0f || m_time <= 0.0f)
        return;
    // The ribbon runs from the oldest point to the object itself.
    std::vector<glm::vec3> path;
    std::vector<float> life; // 1 at the object, 0 where a point is about to expire
    for (const Point& p : m_points) {
        path.push_back(p.position);
        life.push_back(1.0f - static_cast<float>((m_now - p.born) / m_time));
    }
    const glm::vec3 head(world[3]);
    if (glm::distance(path.back(), head) > 1e-5f) {
        path.push_back(head);
        life.push_back(1.0f);
    }
    if (path.size() < 2)
        return;
    queue.beginItem(path.back(), sortingOrder());
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const glm::vec3 a = path[i];
        const glm::vec3 b = path[i + 1];
        glm::vec3 side = glm::cross(queue.view().cameraPosition - (a + b) * 0.5f, b - a);
        if (glm::length(side) < 1e-6f)
            continue;
        side = glm::normalize(side) * (m_width * 0.5f);
        const float la = glm::clamp(life[i], 0.0f, 1.0f);
        const float lb = glm::clamp(life[i + 1], 0.0f, 1.0f);
        // Both ends of a segment share the colour of its newer end so segments meet without
        // steps; the width tapers with age.
        glm::vec4 c = color;
        c.a *= lb;
        queue.addQuad({a - side * la, b - side * lb, b + side * lb, a + side * la},
                      {glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f)}, c,
                      glm::vec4(0.0f), ShapeMode::Solid);
    }
}

} // namespace engine
