/*
 * Measures the time and the heap allocations of one scene frame under a steady load of components,
 * coroutines and tweens. The scene is built and warmed up outside the timed loop, so that only the
 * running cost counts.
 */
#include "engine/core/Component.hpp"
#include "engine/core/Scene.hpp"
#include "engine/tween/TweenManager.hpp"

#include "bench/AllocationCount.hpp"

#include <benchmark/benchmark.h>

namespace {

struct Spinner : engine::Component {
    float angle = 0.0f;
    void onUpdate() override { angle += scene().time().deltaTime; }
};

// At 120 frames a second the 0.05 s wait spans about six frames, so most frames only check the
// waiting routines. The counter is held by reference and must outlive the frames.
engine::Routine ticker(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::nextFrame();
        co_await engine::seconds(0.05);
    }
}

// One frame of a scene the size of the game's: 40 objects, 10 running routines and 100
// running tweens.
void BM_SceneFrame(benchmark::State& state) {
    engine::Scene scene;
    std::vector<engine::SceneObject*> objects;
    for (int i = 0; i < 40; ++i) {
        auto& o = scene.createObject("tile");
        o.addComponent<Spinner>();
        objects.push_back(&o);
    }
    int ticks = 0;
    for (int i = 0; i < 10; ++i)
        objects[i]->getComponent<Spinner>()->startRoutine(ticker(ticks));
    float sink = 0.0f;
    for (int i = 0; i < 100; ++i) {
        engine::SceneObject& target = *objects[i % 40];
        // Even indices move and odd ones animate a float, 50 of each. The duration of 1e9 s keeps
        // them all running throughout the measurement.
        if (i % 2 == 0)
            scene.tweens().moveTo(target, {1, 2, 3}, 1e9f);
        else
            scene.tweens().floatTo(target, 0.0f, 1.0f, 1e9f, [&sink](float v) { sink += v; });
    }
    for (int i = 0; i < 10; ++i)
        scene.frame(1.0f / 120.0f); // settle pools and lists
    // Read after the warm-up, so its allocations are left out; kAvgIterations later divides the
    // difference by the number of frames.
    const long long before = allocationCount();
    for (auto _ : state)
        scene.frame(1.0f / 120.0f);
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocationCount() - before), benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(sink);
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
