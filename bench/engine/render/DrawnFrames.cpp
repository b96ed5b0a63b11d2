/*
 * Times whole frames from input to finished pixels. One frame function serves both ten untimed
 * warm-up runs and the measured loop, so they do identical work. One render queue is handed to
 * each build and then drawn.
 */
#include "bench/engine/render/DrawnFrames.hpp"

#include "engine/core/Scene.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "engine/render/RenderQueue.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/gl/GlRenderer.hpp"

void measureDrawnFrames(benchmark::State& state, engine::SdlPlatform& platform,
                        engine::GlRenderer& gl, engine::Scene& scene,
                        const engine::SceneRenderer& renderer,
                        const std::function<void()>& before) {
    engine::RenderQueue queue;
    auto frame = [&] {
        if (before)
            before();
        scene.frame(1.0f / 60.0f);
        renderer.build(scene, platform.screenSize(), queue);
        gl.draw(queue);
        platform.present();
        // Swapping may return while GL work is still pending; without this wait its cost would
        // land in a later iteration or be lost.
        glFinish();
    };
    // The driver compiles its shader variants on the first draws; keep that out.
    for (int i = 0; i < 10; ++i)
        frame();
    for (auto _ : state)
        frame();
    state.counters["draw_calls"] = gl.drawCalls();
}
