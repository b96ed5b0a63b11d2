#include "bench/AllocationCount.hpp"
#include "bench/game/BenchGame.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/FrameLoop.hpp"
#include "engine/render/NullRenderBackend.hpp"
#include "engine/render/RenderQueue.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/UiRenderer.hpp"
#include "engine/time/Clock.hpp"

#include <benchmark/benchmark.h>

namespace {

// One frame of the settled board with nobody touching it, as the desktop window runs it: the
// game's logic, the frame's draw lists and their comparison with the last picture drawn. This
// is what a still window costs per frame on the CPU.
void BM_IdleBoardFrame(benchmark::State& state) {
    BenchGame game;
    game.startGame();
    game.settle();
    std::optional<engine::Font> font =
        engine::Font::load(NUMCHAIN_SOURCE_DIR "/assets/fonts/DejaVuSans-Bold.ttf");
    engine::SceneRenderer renderer(font ? &*font : nullptr);
    engine::UiRenderer ui(&renderer);
    renderer.addOverlay([&ui](const engine::Scene& s, engine::RenderQueue& q) { ui.draw(s, q); });
    engine::VirtualClock clock(1.0f / 60.0f);
    engine::NullRenderBackend backend;
    engine::FrameLoop loop(game.scene(), clock, renderer, backend);
    for (int i = 0; i < 60; ++i)
        loop.step({540, 960});
    const std::int64_t drawnBefore = loop.framesDrawn();
    const long long allocationsBefore = allocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(loop.step({540, 960}));
    state.counters["frames_drawn"] = static_cast<double>(loop.framesDrawn() - drawnBefore);
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocationCount() - allocationsBefore),
                           benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_IdleBoardFrame)->Unit(benchmark::kMicrosecond);
