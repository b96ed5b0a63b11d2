#include "app/DesktopApp.hpp"

#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/FrameLoop.hpp"
#include "engine/render/PngWriter.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/UiRenderer.hpp"
#include "engine/render/gl/GlRenderer.hpp"
#include "engine/time/Clock.hpp"

#include <cmath>
#include <exception>

namespace app {

namespace {
constexpr float kScreenshotStep = 1.0f / 60.0f;

// Runs the given stretch of game time on a fixed step, then draws the frame and saves it.
int takeScreenshot(const DesktopOptions& o, engine::SdlPlatform& platform, engine::Scene& scene,
                   const engine::SceneRenderer& renderer, engine::GlRenderer& gl) {
    engine::VirtualClock clock(kScreenshotStep);
    engine::FrameLoop loop(scene, clock, renderer, gl);
    const int frames =
        std::max(1, static_cast<int>(std::lround(o.screenshotAfter / kScreenshotStep)));
    for (int i = 0; i < frames - 1 && !scene.quitting(); ++i) {
        platform.pumpEvents(scene);
        loop.step(platform.screenSize());
    }
    loop.invalidate();
    const glm::ivec2 size = platform.screenSize();
    loop.step(size);
    const std::vector<std::uint8_t> pixels = gl.readPixels(size);
    if (!engine::writePng(o.screenshotPath, size, pixels))
        return 1;
    engine::Log::debug("Screenshot: " + o.screenshotPath + " (" + std::to_string(size.x) + " x " +
                       std::to_string(size.y) + ")");
    return 0;
}

bool loadScene(const SceneLoader& load, engine::Scene& scene, engine::Container& container) {
    try {
        return load(scene, container);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Start-up failed: ") + e.what());
        return false;
    }
}
} // namespace

int runDesktop(const DesktopOptions& o, const SceneLoader& load) {
    std::unique_ptr<engine::SdlPlatform> platform =
        engine::SdlPlatform::create({.windowSize = {o.windowWidth, o.windowHeight},
                                     .dataFolder = o.dataFolder,
                                     .sound = o.screenshotPath.empty()});
    if (!platform)
        return 1;
    std::optional<engine::Font> font =
        engine::Font::load(o.assetsFolder + "/fonts/DejaVuSans-Bold.ttf");
    if (!font)
        return 1;
    std::unique_ptr<engine::GlRenderer> gl = engine::GlRenderer::create();
    if (!gl)
        return 1;

    engine::SceneRenderer renderer(&*font);
    engine::UiRenderer ui(&renderer);
    renderer.addOverlay([&ui](const engine::Scene& s, engine::RenderQueue& q) { ui.draw(s, q); });

    engine::Container container;
    engine::Scene scene;
    scene.setPlatform(platform.get());
    scene.setContainer(&container);
    if (!loadScene(load, scene, container))
        return 1;

    if (!o.screenshotPath.empty())
        return takeScreenshot(o, *platform, scene, renderer, *gl);
    engine::RealClock clock;
    engine::FrameLoop loop(scene, clock, renderer, *gl);
    platform->run(scene, loop);
    return 0;
}

} // namespace app
