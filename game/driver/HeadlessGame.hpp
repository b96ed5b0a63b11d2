#pragma once

#include "game/driver/GameRecorder.hpp"
#include "game/driver/GameView.hpp"

#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/input/Key.hpp"
#include "engine/platform/HeadlessPlatform.hpp"
#include "engine/time/Clock.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The whole game without a window: the main scene with its container, the headless platform, a
// virtual clock with a fixed frame step, and scripted pointer input through the device layer,
// so that every press goes the way a finger's would (UI event system and board input alike).
// The automation driver, the autoplay bot and the game tests all run the game through it; what
// they read of it is the GameView.
class HeadlessGame : public GameView {
public:
    using SceneLoader = std::function<bool(engine::Scene&, engine::Container&)>;

    struct Settings {
        std::uint32_t seed = 1;
        std::string dataFolder;
        // The folder holding "_Configuration"; empty keeps the one the configuration has.
        std::filesystem::path assetsFolder;
        int fps = 60;
        // What the headless display reports; the game pins its frame rate to it.
        int refreshRate = 60;
        // The mode of normal play stored in the preferences before the game loads (a mode's
        // name, "Relaxed"); empty keeps the stored one. A name the gameplay configuration does
        // not have fails the load.
        std::string mode;
        // The headless screen in pixels.
        glm::ivec2 screenSize{540, 960};
        // What the recorder keeps for events() and takeLog(); echoed log lines go where the
        // lines of the code that made the game go (standard error unless it set a sink).
        GameRecorder::Settings recording;
    };

    using Event = GameRecorder::Event;
    using LogLines = GameRecorder::LogLines;

    // Seeds the game's generator and loads the scene (the main scene unless told otherwise);
    // no frame runs before the first request. See loaded() for the outcome.
    explicit HeadlessGame(const Settings& settings, const SceneLoader& load = {});
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // False when the scene could not be loaded (the reason is in the error log).
    [[nodiscard]] bool loaded() const { return m_loaded; }

    [[nodiscard]] engine::Scene& scene() { return m_scene; }
    [[nodiscard]] engine::Container& container() { return m_container; }
    [[nodiscard]] engine::HeadlessPlatform& platform() { return m_platform; }

    void frame();
    void frames(std::int64_t count);
    // Called after every frame, however the frame was asked for (a test's checks between any
    // two frames); none by default.
    void setFrameObserver(std::function<void()> observer) { m_frameObserver = std::move(observer); }
    // seconds * fps frames, rounded up: the frames in which that much game time passes.
    void advance(double seconds);
    // Frames until done() holds (tested before each frame) or timeout seconds of frames have
    // run; true when done() held.
    bool runUntil(const std::function<bool()>& done, double timeout);

    [[nodiscard]] int fps() const { return m_settings.fps; }

    // The pointer is the primary touch; these change the device state only, the next frame
    // reads it.
    void pointerDown(glm::vec2 screen);
    void pointerMove(glm::vec2 screen);
    void pointerUp();
    // A press and a release at a screen point, one frame each: a finger's tap.
    void tap(glm::vec2 screen);

    // A key of the keyboard goes down or up; the next frame reads it.
    void key(engine::Key key, bool down);

    void pause(bool paused) { m_scene.pause(paused); }
    // Runs every quit callback once; later calls do nothing.
    void quit();
    [[nodiscard]] bool quitted() const { return m_quitted; }

    [[nodiscard]] GameRecorder& recorder() { return m_recorder; }
    // Broadcasts recorded since the start or the previous take or clear.
    [[nodiscard]] const std::vector<Event>& events() const { return m_recorder.events(); }
    void clearEvents() { m_recorder.clearEvents(); }
    // Broadcasts and log lines since the previous call.
    [[nodiscard]] std::vector<Event> takeEvents() { return m_recorder.takeEvents(); }
    [[nodiscard]] LogLines takeLog() { return m_recorder.takeLog(); }

private:
    Settings m_settings;
    engine::HeadlessPlatform m_platform;
    engine::VirtualClock m_clock;
    engine::Container m_container;
    engine::Scene m_scene;
    std::function<void()> m_frameObserver;
    GameRecorder m_recorder;
    bool m_loaded = false;
    bool m_quitted = false;
};
