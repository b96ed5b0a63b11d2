#pragma once

#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/platform/HeadlessPlatform.hpp"
#include "engine/platform/Log.hpp"
#include "engine/time/Clock.hpp"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The whole game without a window: one scene with its container, the headless platform, a
// virtual clock with a fixed frame step, and scripted pointer input through the device layer,
// so that every press goes the same way a finger's would. The automation driver, the autoplay
// bot and the game tests all run the game through this class.
class HeadlessGame {
public:
    using SceneLoader = std::function<void(engine::Scene&, engine::Container&)>;

    struct Settings {
        std::uint32_t seed = 1;
        std::string dataFolder;
        int fps = 60;
        // Keep every bus broadcast for takeEvents (costs a JSON value per broadcast).
        bool recordEvents = true;
        // Keep log lines for takeLog; echoed to standard error as well when echoLog is set.
        bool captureLog = true;
        bool echoLog = true;
    };

    struct Event {
        std::string name;
        nlohmann::json args;
    };

    struct LogLines {
        std::vector<std::string> debug;
        std::vector<std::string> error;
    };

    // Seeds the engine's generator and loads the scene; no frame runs before the first
    // request.
    HeadlessGame(const Settings& settings, const SceneLoader& load);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    [[nodiscard]] engine::Scene& scene() { return m_scene; }
    [[nodiscard]] engine::Container& container() { return m_container; }
    [[nodiscard]] engine::HeadlessPlatform& platform() { return m_platform; }

    void frame();
    void frames(int count);
    // seconds * fps frames, rounded up: the frames in which that much game time passes.
    void advance(double seconds);
    // Frames until done() holds (tested before each frame) or timeout seconds of frames have
    // run; true when done() held.
    bool runUntil(const std::function<bool()>& done, double timeout);

    [[nodiscard]] double time() const { return m_scene.time().time; }
    [[nodiscard]] std::int64_t frameCount() const { return m_scene.time().frameCount; }
    [[nodiscard]] float frameStep() const { return m_clock.step(); }

    // The pointer is the primary touch; these change the device state only, the next frame
    // reads it.
    void pointerDown(glm::vec2 screen);
    void pointerMove(glm::vec2 screen);
    void pointerUp();
    [[nodiscard]] bool pointerDown() const { return m_pointerDown; }

    void pause(bool paused) { m_scene.pause(paused); }
    // Runs every quit callback once; later calls do nothing.
    void quit();
    [[nodiscard]] bool quitted() const { return m_quitted; }

    // Broadcasts and log lines since the previous call.
    [[nodiscard]] std::vector<Event> takeEvents();
    [[nodiscard]] LogLines takeLog();

private:
    void onLog(engine::Log::Level level, std::string_view line);

    Settings m_settings;
    engine::HeadlessPlatform m_platform;
    engine::VirtualClock m_clock;
    engine::Container m_container;
    engine::Scene m_scene;
    engine::Log::Sink m_previousSink;
    std::vector<Event> m_events;
    LogLines m_log;
    bool m_pointerDown = false;
    bool m_quitted = false;
};
