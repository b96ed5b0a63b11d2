#include "engine/render/SceneRenderer.hpp"

#include "app/DemoScene.hpp"
#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/RenderQueue.hpp"
#include "engine/render/UiRenderer.hpp"

#include <benchmark/benchmark.h>

namespace {

// Building one frame's draw lists of a full board (30 numbered tiles with shadows, a chain
// line, particles, two UI screens) on the CPU, without a GPU.
void BM_BuildBoardFrame(benchmark::State& state) {
    std::optional<engine::Font> font =
        engine::Font::load(NUMCHAIN_SOURCE_DIR "/assets/fonts/DejaVuSans-Bold.ttf");
    engine::Scene scene;
    engine::Container container;
    app::loadDemoScene(scene, container);
    scene.frame(0.1f); // particles in flight
    engine::SceneRenderer renderer(font ? &*font : nullptr);
    engine::UiRenderer ui(&renderer);
    renderer.addOverlay([&ui](const engine::Scene& s, engine::RenderQueue& q) { ui.draw(s, q); });
    engine::RenderQueue queue;
    for (auto _ : state) {
        renderer.build(scene, {540, 960}, queue);
        benchmark::DoNotOptimize(queue.world().vertices.data());
    }
    state.counters["draw_calls"] = queue.drawCallCount();
    state.counters["quads"] =
        static_cast<double>(queue.world().indices.size() + queue.overlay().indices.size()) / 6.0;
}
BENCHMARK(BM_BuildBoardFrame)->Unit(benchmark::kMicrosecond);

} // namespace
