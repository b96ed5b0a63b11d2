#include "bench/AllocationCount.hpp"
#include "bench/game/scene/BoardFrames.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/FrameLoop.hpp"
#include "engine/render/NullRenderBackend.hpp"
#include "engine/time/Clock.hpp"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Frames of the board as the desktop window runs them, without the GPU: the game's logic, the
// frame's draw lists and their comparison with the last picture drawn. `before` runs ahead of
// each frame (the pointer's move).
void runFrames(benchmark::State& state, BoardFrames& board, const std::function<void()>& before) {
    if (!board.ready()) {
        state.SkipWithError("no font");
        return;
    }
    engine::VirtualClock clock(1.0f / 60.0f);
    engine::NullRenderBackend backend;
    engine::FrameLoop loop(board.scene(), clock, board.renderer(), backend);
    for (int i = 0; i < 60; ++i) {
        before();
        loop.step({540, 960});
    }
    const std::int64_t drawnBefore = loop.framesDrawn();
    const long long allocationsBefore = allocationCount();
    for (auto _ : state) {
        before();
        benchmark::DoNotOptimize(loop.step({540, 960}));
    }
    state.counters["frames_drawn"] = benchmark::Counter(
        static_cast<double>(loop.framesDrawn() - drawnBefore), benchmark::Counter::kAvgIterations);
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocationCount() - allocationsBefore),
                           benchmark::Counter::kAvgIterations);
    // 1 when the loop may sleep after the frame (nothing moves), 0 when it must go on.
    state.counters["may_sleep"] = loop.idleFor() > 0.0 ? 1.0 : 0.0;
}

// The settled board with nobody touching it. The window sleeps instead of running these
// frames; this is what one would cost.
void BM_IdleBoardFrame(benchmark::State& state) {
    BoardFrames board;
    runFrames(state, board, [] {});
}

// A chain dragged back and forth over three tiles, the pointer moving every frame.
void BM_DraggingBoardFrame(benchmark::State& state) {
    BoardFrames board;
    board.startDrag();
    runFrames(state, board, [&] { board.dragStep(); });
}

} // namespace

BENCHMARK(BM_IdleBoardFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DraggingBoardFrame)->Unit(benchmark::kMicrosecond);
