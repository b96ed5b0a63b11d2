#include "game/driver/HeadlessGame.hpp"

#include "engine/core/Random.hpp"
#include "engine/input/InputSystem.hpp"

#include <cassert>
#include <cmath>
#include <iostream>

HeadlessGame::HeadlessGame(const Settings& settings, const SceneLoader& load)
    : m_settings(settings), m_platform(settings.dataFolder),
      m_clock(1.0f / static_cast<float>(settings.fps)) {
    assert(settings.fps > 0 && "HeadlessGame::HeadlessGame: fps must be positive");
    if (m_settings.captureLog)
        m_previousSink = engine::Log::setSink(
            [this](engine::Log::Level level, std::string_view line) { onLog(level, line); });
    if (m_settings.recordEvents)
        m_scene.bus().setRecorder([this](std::string_view name, nlohmann::json args) {
            m_events.push_back({std::string(name), std::move(args)});
        });
    engine::Random::global().seed(settings.seed);
    m_scene.setPlatform(&m_platform);
    m_scene.setContainer(&m_container);
    load(m_scene, m_container);
}

HeadlessGame::~HeadlessGame() {
    m_scene.bus().setRecorder({});
    if (m_settings.captureLog)
        engine::Log::setSink(std::move(m_previousSink));
}

void HeadlessGame::frame() {
    m_scene.frame(m_clock.tick());
}

void HeadlessGame::frames(int count) {
    for (int i = 0; i < count; ++i)
        frame();
}

void HeadlessGame::advance(double seconds) {
    // The tolerance keeps 0.5 s at 60 fps at 30 frames despite the rounding of the product.
    frames(static_cast<int>(std::ceil(seconds * m_settings.fps - 1e-6)));
}

bool HeadlessGame::runUntil(const std::function<bool()>& done, double timeout) {
    const auto limit = static_cast<std::int64_t>(std::ceil(timeout * m_settings.fps - 1e-6));
    for (std::int64_t i = 0; i < limit; ++i) {
        if (done())
            return true;
        frame();
    }
    return done();
}

void HeadlessGame::pointerDown(glm::vec2 screen) {
    auto& touch = m_scene.input().touchscreen();
    touch.setPrimaryTouchPosition(screen);
    touch.setPrimaryTouch(true);
    m_pointerDown = true;
}

void HeadlessGame::pointerMove(glm::vec2 screen) {
    m_scene.input().touchscreen().setPrimaryTouchPosition(screen);
}

void HeadlessGame::pointerUp() {
    m_scene.input().touchscreen().setPrimaryTouch(false);
    m_pointerDown = false;
}

void HeadlessGame::quit() {
    if (m_quitted)
        return;
    m_quitted = true;
    m_scene.quit();
}

std::vector<HeadlessGame::Event> HeadlessGame::takeEvents() {
    return std::exchange(m_events, {});
}

HeadlessGame::LogLines HeadlessGame::takeLog() {
    return std::exchange(m_log, {});
}

void HeadlessGame::onLog(engine::Log::Level level, std::string_view line) {
    const bool error = level == engine::Log::Level::Error;
    (error ? m_log.error : m_log.debug).emplace_back(line);
    if (m_settings.echoLog)
        std::cerr << (error ? "[error] " : "[debug] ") << line << '\n';
}
