/*
 * Advances the scene by one clock tick, builds its picture into one queue and compares that with
 * the queue drawn last. An equal picture is skipped; otherwise the backend draws either the whole
 * picture or the changed areas, and the queues trade places.
 */
#include "engine/render/FrameLoop.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/time/Clock.hpp"

#include <utility>

namespace engine {

FrameLoop::FrameLoop(Scene& scene, Clock& clock, const SceneRenderer& renderer,
                     RenderBackend& backend)
    : m_scene(&scene), m_clock(&clock), m_renderer(&renderer), m_backend(&backend) {}

bool FrameLoop::step(glm::ivec2 screen) {
    m_scene->frame(m_clock->tick());
    ++m_framesRun;
    // Once per frame: the answer walks the scene's routines and tweens.
    m_idleFor = m_scene->secondsUntilNextFrame();
    if (m_idleFor > 0.0)
        m_clock->mayIdle();
    return draw(screen);
}

bool FrameLoop::drawBackdrop(glm::ivec2 screen) {
    if (screen.x <= 0 || screen.y <= 0)
        return false;
    m_renderer->buildView(*m_scene, screen, m_next);
    // The backdrop is not recorded in m_drawn, so the next draw must not compare against it or
    // draw only differences.
    m_mustDraw = true;
    return m_backend->drawBackdrop(m_next);
}

bool FrameLoop::draw(glm::ivec2 screen) {
    // Leaves m_mustDraw set, so a redraw requested while minimised still happens once the screen
    // has a size.
    if (screen.x <= 0 || screen.y <= 0)
        return false;
    m_renderer->build(*m_scene, screen, m_next);
    if (!m_mustDraw && m_next == m_drawn)
        return false;
    // After a full picture, only what changed since is drawn again.
    m_areas = m_mustDraw ? std::nullopt : m_changedArea.between(m_next, m_drawn);
    if (m_areas)
        m_backend->drawChanged(m_next, *m_areas, m_changedArea.baseChanged());
    else
        m_backend->draw(m_next);
    std::swap(m_next, m_drawn);
    m_mustDraw = false;
    ++m_framesDrawn;
    return true;
}

} // namespace engine
