#pragma once

#include "engine/render/ChangedArea.hpp"
#include "engine/render/RenderQueue.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

class Clock;
class RenderBackend;
class Scene;
class SceneRenderer;

// The body of the main loop, one call per frame, so that the desktop's loop and a browser's
// frame callback can both drive it. The game's logic runs every frame; the picture is drawn
// only when it differs from the last one drawn, so a still screen costs no rendering.
class FrameLoop {
public:
    FrameLoop(Scene& scene, Clock& clock, const SceneRenderer& renderer, RenderBackend& backend);

    // Runs one frame of the scene and builds its picture for a screen of the given size; draws
    // it when it changed or after invalidate(). True when it drew: the caller presents it.
    // A zero-sized screen (a minimised window) runs the logic only.
    bool step(glm::ivec2 screen);
    // Before the first step: fills the screen with the colour of the scene's backdrop
    // (RenderBackend::drawBackdrop), so that a new window shows it before the shaders of the
    // first whole frame are compiled at their first draw (a software rasteriser takes tens of
    // milliseconds for them). True when the backend drew it: the caller presents it. The next
    // step draws the whole frame.
    bool drawBackdrop(glm::ivec2 screen);
    // The next step draws even if nothing changed (the window was uncovered or resized).
    void invalidate() { m_mustDraw = true; }
    // Seconds of real time after the last step until the next one is needed when no input
    // arrives: 0 while anything moves (and before the first step), else the time to the scene's
    // next timer, infinity when only input can change the picture. A desktop loop sleeps that
    // long in its event queue; a browser skips its frame callbacks until then.
    [[nodiscard]] double idleFor() const { return m_idleFor; }

    [[nodiscard]] const RenderQueue& lastDrawn() const { return m_drawn; }
    // Where the last frame drawn differs from the one before it: null when it was drawn whole.
    // Valid until the next step; a window that presents only the changed pixels presents these.
    [[nodiscard]] const std::optional<std::span<const PixelRect>>& lastAreas() const {
        return m_areas;
    }
    [[nodiscard]] std::int64_t framesRun() const { return m_framesRun; }
    [[nodiscard]] std::int64_t framesDrawn() const { return m_framesDrawn; }

private:
    bool draw(glm::ivec2 screen);

    Scene* m_scene;
    Clock* m_clock;
    const SceneRenderer* m_renderer;
    RenderBackend* m_backend;
    RenderQueue m_next;
    RenderQueue m_drawn;
    ChangedArea m_changedArea;
    std::optional<std::span<const PixelRect>> m_areas;
    bool m_mustDraw = true;
    double m_idleFor = 0.0;
    std::int64_t m_framesRun = 0;
    std::int64_t m_framesDrawn = 0;
};

} // namespace engine
