#include "bench/game/scene/BoardFrames.hpp"

#include "engine/core/Scene.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "engine/render/RenderQueue.hpp"
#include "engine/render/gl/GlRenderer.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// A whole frame of the game's board in a 540 x 960 window as the game draws it: logic, draw
// lists, GL drawing and the swap, waited for with glFinish so the rasteriser's work is inside
// the measurement. Every frame is drawn, even a still one. Needs a display (run under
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
    engine::RenderQueue queue;
    auto frame = [&] {
        if (dragging)
            board.dragStep();
        board.scene().frame(1.0f / 60.0f);
        board.renderer().build(board.scene(), platform->screenSize(), queue);
        gl->draw(queue);
        platform->present();
        glFinish();
    };
    // The driver compiles its shader variants on the first draws; keep that out.
    for (int i = 0; i < 10; ++i)
        frame();
    for (auto _ : state)
        frame();
    state.counters["draw_calls"] = gl->drawCalls();
}
BENCHMARK(BM_DrawGameFrame)
    ->ArgName("dragging")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
