/*
 * Shows a scene in a desktop window, or saves one picture of it. The platform comes first, then
 * the rendered scene on it, then the loader's content. After that a frame loop either goes to the
 * platform with a real clock or is stepped here on a virtual clock up to the frame to save.
 */
#include "app/DesktopApp.hpp"

#include "app/RenderedScene.hpp"

#include "engine/platform/Log.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "engine/render/FrameLoop.hpp"
#include "engine/render/PngWriter.hpp"
#include "engine/time/Clock.hpp"

#include <cmath>

namespace app {

namespace {
constexpr float kScreenshotStep = 1.0f / 60.0f;

// Runs the given stretch of game time on a fixed step, then draws the frame and saves it.
int takeScreenshot(const DesktopOptions& o, engine::SdlPlatform& platform, RenderedScene& game) {
    engine::Scene& scene = game.scene();
    engine::VirtualClock clock(kScreenshotStep);
    engine::FrameLoop loop(scene, clock, game.renderer(), game.backend());
    // One second gives 60 frames: 59 in the loop below and the last one apart from it. Zero
    // seconds is raised to one frame, so there is a picture to read.
    const int frames =
        std::max(1, static_cast<int>(std::lround(o.screenshotAfter / kScreenshotStep)));
    for (int i = 0; i < frames - 1 && !scene.quitting(); ++i) {
        platform.pumpEvents(scene);
        loop.step(platform.screenSize());
    }
    loop.invalidate();
    // One size serves the last step, the read-back and the PNG, so the three agree.
    const glm::ivec2 size = platform.screenSize();
    loop.step(size);
    const std::vector<std::uint8_t> pixels = game.backend().readPixels(size);
    if (!engine::writePng(o.screenshotPath, size, pixels))
        return 1;
    engine::Log::debug("Screenshot: " + o.screenshotPath + " (" + std::to_string(size.x) + " x " +
                       std::to_string(size.y) + ")");
    return 0;
}
} // namespace

int runDesktop(const DesktopOptions& o, const SceneLoader& load) {
    std::unique_ptr<engine::SdlPlatform> platform =
        engine::SdlPlatform::create({.windowSize = {o.windowWidth, o.windowHeight},
                                     .dataFolder = o.dataFolder,
                                     .sound = o.screenshotPath.empty()});
    if (!platform)
        return 1;
    // Declared after the platform and so destroyed before it: the backend needs the platform's GL
    // context.
    std::unique_ptr<RenderedScene> game =
        RenderedScene::create(*platform, o.assetsFolder, platform->presentsAreas());
    if (!game || !game->load(load))
        return 1;
    if (!o.screenshotPath.empty())
        return takeScreenshot(o, *platform, *game);
    engine::RealClock clock;
    engine::FrameLoop loop(game->scene(), clock, game->renderer(), game->backend());
    platform->run(game->scene(), loop);
    return 0;
}

} // namespace app
