#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace engine {
class GlRenderer;
class Scene;
class SceneRenderer;
class SdlPlatform;
} // namespace engine

// Whole frames in a window, one per iteration: `before` (input for the frame), the scene's
// frame of 1/60 s, its draw lists, GL drawing of all of it and the swap, waited for with
// glFinish so the rasteriser's work is inside the measurement. Sets the draw_calls counter.
void measureDrawnFrames(benchmark::State& state, engine::SdlPlatform& platform,
                        engine::GlRenderer& gl, engine::Scene& scene,
                        const engine::SceneRenderer& renderer,
                        const std::function<void()>& before = {});
