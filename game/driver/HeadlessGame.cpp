/*
 * Runs the game without a window, one fixed step of 1/fps at a time, and is itself the GameView of
 * the scene it owns. The constructor prepares the scene and loads it; afterwards game time passes
 * only through frame, on which frames, advance, runUntil and tap are built. Input calls merely set
 * device state, so a frame has to run before the game can react to them.
 */
#include "game/driver/HeadlessGame.hpp"

#include "game/config/Configuration.hpp"
#include "game/config/GameSettings.hpp"
#include "game/config/GameplayConfiguration.hpp"
#include "game/scene/MainScene.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/platform/Log.hpp"

#include <cassert>
#include <cmath>

namespace {

// Frames that make up an amount of game time. The tolerance keeps 0.5 s at 60 fps at 30
// frames despite the rounding of the product.
std::int64_t framesFor(double seconds, int fps) {
    // A part of a frame counts as a whole one: 0.51 s at 60 fps is 30.6 and gives 31 frames. Zero
    // seconds gives none.
    return static_cast<std::int64_t>(std::ceil(seconds * fps - 1e-6));
}

} // namespace

// The GameView base is constructed before the scene and container members, which works because it
// only keeps their addresses.
HeadlessGame::HeadlessGame(const Settings& settings, const SceneLoader& load)
    : GameView(m_scene, m_container), m_settings(settings), m_platform(settings.dataFolder),
      m_clock(1.0f / static_cast<float>(settings.fps)), m_recorder(m_scene, settings.recording) {
    assert(settings.fps > 0 && "HeadlessGame::HeadlessGame: fps must be positive");
    // What is set here is the game's own: its assets folder and generator.
    const engine::Context::Scope scope(m_scene.context());
    if (!settings.assetsFolder.empty())
        Configuration::SetAssetsFolder(settings.assetsFolder);
    // Seeding, the platform, the container and the mode name all come before loading, so that
    // start-up code already runs with them.
    m_scene.random().seed(settings.seed);
    m_platform.setRefreshRate(settings.refreshRate);
    m_platform.setScreenSize(settings.screenSize);
    m_scene.setPlatform(&m_platform);
    m_scene.setContainer(&m_container);
    if (!settings.mode.empty())
        GameSettings::SetModeName(m_platform.preferences(), settings.mode);
    m_loaded = load ? load(m_scene, m_container) : loadMainScene(m_scene, m_container);
    // The name can be checked only now, with the configuration loaded. An unknown mode counts as a
    // failed load, which makes DriverSession::run return 1.
    if (m_loaded && !settings.mode.empty() &&
        !GameplayConfiguration::Instance()->HasMode(settings.mode)) {
        engine::Log::error("The gameplay configuration has no mode named " + settings.mode);
        m_loaded = false;
    }
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::frame() {
    // The observer runs after the scene's frame and therefore sees its results.
    m_scene.frame(m_clock.tick());
    if (m_frameObserver)
        m_frameObserver();
}

void HeadlessGame::frames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i)
        frame();
}

void HeadlessGame::advance(double seconds) {
    frames(framesFor(seconds, m_settings.fps));
}

// done is asked before each frame and once more after the last: a timeout of 0.5 s at 60 fps
// allows 30 frames and 31 checks, and a timeout of 0 asks once without running a frame.
bool HeadlessGame::runUntil(const std::function<bool()>& done, double timeout) {
    const std::int64_t limit = framesFor(timeout, m_settings.fps);
    for (std::int64_t i = 0; i < limit; ++i) {
        if (done())
            return true;
        frame();
    }
    return done();
}

void HeadlessGame::pointerDown(glm::vec2 screen) {
    auto& touch = m_scene.input().touchscreen();
    // The position is set before the press, so the touch does not begin at the previous point.
    touch.setPrimaryTouchPosition(screen);
    touch.setPrimaryTouch(true);
}

void HeadlessGame::pointerMove(glm::vec2 screen) {
    m_scene.input().touchscreen().setPrimaryTouchPosition(screen);
}

void HeadlessGame::pointerUp() {
    m_scene.input().touchscreen().setPrimaryTouch(false);
}

void HeadlessGame::tap(glm::vec2 screen) {
    pointerDown(screen);
    // Without this frame the release would overwrite the press before the game had seen it. A tap
    // thus takes two frames of game time.
    frame();
    pointerUp();
    frame();
}

void HeadlessGame::key(engine::Key key, bool down) {
    m_scene.input().keyboard().setKey(key, down);
}

void HeadlessGame::quit() {
    // Makes a second call harmless: DriverSession::run calls quit after its loop even when the
    // loop ended because the game had already quit.
    if (m_quitted)
        return;
    m_quitted = true;
    m_scene.quit();
}
