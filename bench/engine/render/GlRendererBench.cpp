#include "engine/render/gl/GlRenderer.hpp"

#include "app/DemoScene.hpp"
#include "bench/engine/render/DrawnFrames.hpp"
#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/UiRenderer.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// A whole frame of the demo's full board in a 540 x 960 window (see measureDrawnFrames). Needs
// a display (run under xvfb-run); CPU time counts every thread of the process, so a software
// rasteriser's worker threads are included.
void BM_DrawBoardFrame(benchmark::State& state) {
    const std::string data = (std::filesystem::temp_directory_path() / "numchain-bench").string();
    const auto platform = engine::SdlPlatform::create(
        {.dataFolder = data, .multisamples = static_cast<int>(state.range(0))});
    if (!platform) {
        state.SkipWithError("no display");
        return;
    }
    std::optional<engine::Font> font =
        engine::Font::load(NUMCHAIN_SOURCE_DIR "/assets/fonts/DejaVuSans-Bold.ttf");
    const auto gl = engine::GlRenderer::create();
    if (!font || !gl) {
        state.SkipWithError("no font or no shaders");
        return;
    }
    engine::Scene scene;
    scene.setPlatform(platform.get());
    engine::Container container;
    app::loadDemoScene(scene, container);
    scene.frame(0.1f);
    engine::SceneRenderer renderer(&*font);
    engine::UiRenderer ui(&renderer);
    renderer.addOverlay([&ui](const engine::Scene& s, engine::RenderQueue& q) { ui.draw(s, q); });
    measureDrawnFrames(state, *platform, *gl, scene, renderer);
    state.counters["pixels"] = platform->screenSize().x * platform->screenSize().y;
}
// Argument: samples per pixel (0 as the game runs, 4 with multisampling).
BENCHMARK(BM_DrawBoardFrame)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
