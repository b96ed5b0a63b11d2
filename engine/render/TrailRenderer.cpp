#include "engine/render/TrailRenderer.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/RenderQueue.hpp"

#include <utility>

namespace engine {

void TrailRenderer::onEnable() {
    clear();
}

void TrailRenderer::clear() {
    m_points.clear();
    m_restart = true;
}

void TrailRenderer::setBounds(const glm::vec2& min, const glm::vec2& max) {
    m_bounded = true;
    m_boundsMin = min;
    m_boundsMax = max;
}

bool TrailRenderer::inBounds(const glm::vec3& world) const {
    const glm::vec2 p(world);
    return !m_bounded || (glm::all(glm::greaterThanEqual(p, m_boundsMin)) &&
                          glm::all(glm::lessThanEqual(p, m_boundsMax)));
}

void TrailRenderer::onMoving() {
    // The ribbon starts where the object stood still, wherever its parents have since taken it.
    if (!m_restart)
        m_lastTaken = transform().position();
}

void TrailRenderer::onUpdate() {
    const glm::vec3 here = transform().position();
    // Outside the bounds the ribbon waits: it starts again where the object comes back in.
    const bool inside = inBounds(here);
    if (std::exchange(m_restart, !inside))
        m_lastTaken = here;
    const bool moved = glm::distance(m_lastTaken, here) >= m_minVertexDistance;
    // A still object whose ribbon has run out has nothing to do until it moves, and lets the
    // loop sleep.
    const bool taking = m_emitting && moved && inside;
    if (m_points.empty() && !taking) {
        sleepUntilMoved();
        return;
    }
    m_now = scene().time().time;
    std::erase_if(m_points, [&](const Point& p) { return m_now - p.born >= m_time; });
    if (taking) {
        // A ribbon that starts again starts where the object stood still.
        if (m_points.empty())
            m_points.push_back({m_lastTaken, m_now});
        m_points.push_back({here, m_now});
        m_lastTaken = here;
    }
    if (!m_points.empty())
        scene().requestFrame();
}

void TrailRenderer::emit(RenderQueue& queue, const glm::mat4& world) const {
    const glm::vec4 color = materialColor();
    if (m_points.empty() || color.a <= 0.0f || m_time <= 0.0f)
        return;
    // The ribbon runs from the oldest point to the object itself; a point's life is 1 at the
    // object and 0 where it is about to expire. Walked in place: a still trail is asked for its
    // ribbon every frame.
    const glm::vec3 head(world[3]);
    const bool reachesHead =
        inBounds(head) && glm::distance(m_points.back().position, head) > 1e-5f;
    const std::size_t count = m_points.size() + (reachesHead ? 1 : 0);
    if (count < 2)
        return;
    const auto at = [&](std::size_t i) -> std::pair<glm::vec3, float> {
        if (i == m_points.size())
            return {head, 1.0f};
        const Point& p = m_points[i];
        return {p.position, 1.0f - static_cast<float>((m_now - p.born) / m_time)};
    };
    queue.beginItem(reachesHead ? head : m_points.back().position, sortingOrder());
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const auto [a, lifeA] = at(i);
        const auto [b, lifeB] = at(i + 1);
        glm::vec3 side = glm::cross(queue.view().cameraPosition - (a + b) * 0.5f, b - a);
        if (glm::length(side) < 1e-6f)
            continue;
        side = glm::normalize(side) * (m_width * 0.5f);
        const float la = glm::clamp(lifeA, 0.0f, 1.0f);
        const float lb = glm::clamp(lifeB, 0.0f, 1.0f);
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
