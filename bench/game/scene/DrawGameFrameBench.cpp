#include "bench/engine/render/DrawnFrames.hpp"
#include "bench/game/scene/BoardFrames.hpp"

#include "engine/core/Scene.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "engine/render/FrameLoop.hpp"
#include "engine/render/gl/GlRenderer.hpp"
#include "engine/time/Clock.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// A whole frame of the game's board in a 540 x 960 window as the game draws it (see
// measureDrawnFrames), every frame drawn whole, even a still one. Needs a display (run under
// xvfb-run); CPU time counts every thread, so a software rasteriser's workers are included.
// Argument: 0 the settled board, 1 a chain being dragged.
void BM_DrawGameFrame(benchmark::State& state) {
    const std::string data = (std::filesystem::temp_directory_path() / "numchain-bench").string();
    const auto platform = engine::SdlPlatform::create({.dataFolder = data});
    const auto gl = platform ? engine::GlRenderer::create() : nullptr;
    if (!gl) {
        state.SkipWithError("no display or no shaders");
        return;
    }
    BoardFrames board;
    if (!board.ready()) {
        state.SkipWithError("no font");
        return;
    }
    const bool dragging = state.range(0) == 1;
    if (dragging)
        board.startDrag();
    measureDrawnFrames(state, *platform, *gl, board.scene(), board.renderer(), [&] {
        if (dragging)
            board.dragStep();
    });
}
BENCHMARK(BM_DrawGameFrame)
    ->ArgName("dragging")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A chain dragged as the window draws it: through the frame loop, which redraws only the area
// that changed since the last frame (the chain, its line and the tiles it raises).
void BM_DrawGameFrameChangedArea(benchmark::State& state) {
    const std::string data = (std::filesystem::temp_directory_path() / "numchain-bench").string();
    const auto platform = engine::SdlPlatform::create({.dataFolder = data});
    const auto gl = platform ? engine::GlRenderer::create() : nullptr;
    BoardFrames board;
    if (!gl || !board.ready()) {
        state.SkipWithError("no display, shaders or font");
        return;
    }
    engine::VirtualClock clock(1.0f / 60.0f);
    engine::FrameLoop loop(board.scene(), clock, board.renderer(), *gl);
    board.startDrag();
    auto frame = [&] {
        board.dragStep();
        if (loop.step(platform->screenSize()))
            platform->present();
        glFinish();
    };
    for (int i = 0; i < 10; ++i)
        frame();
    const std::int64_t drawnBefore = loop.framesDrawn();
    for (auto _ : state)
        frame();
    state.counters["frames_drawn"] = benchmark::Counter(
        static_cast<double>(loop.framesDrawn() - drawnBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrawGameFrameChangedArea)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
