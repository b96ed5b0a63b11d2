#pragma once

#include "game/screens/GUIScreenType.hpp"

#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/input/Key.hpp"
#include "engine/platform/HeadlessPlatform.hpp"
#include "engine/platform/Log.hpp"
#include "engine/time/Clock.hpp"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameManager;
class GridController;
class GUIManager;
class GUIScreen;
class InputManager;
class LevelController;

// The whole game without a window: the main scene with its container, the headless platform, a
// virtual clock with a fixed frame step, and scripted pointer input through the device layer,
// so that every press goes the way a finger's would (UI event system and board input alike).
// The automation driver, the autoplay bot and the game tests all run the game through it.
class HeadlessGame {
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
        // The headless screen in pixels.
        glm::ivec2 screenSize{540, 960};
        // Keep every bus broadcast for takeEvents (costs a JSON value per broadcast).
        bool recordEvents = true;
        // Keep log lines for takeLog; echoed to standard error as well when echoLog is set.
        bool captureLog = true;
        bool echoLog = true;
    };

    struct Event {
        std::string name;
        nlohmann::json args;
        double time = 0.0; // game time of the broadcast
    };

    struct LogLines {
        std::vector<std::string> debug;
        std::vector<std::string> error;
    };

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

    // The main scene's single instances.
    [[nodiscard]] GameManager& gameManager() const;
    [[nodiscard]] GridController& grid() const;
    [[nodiscard]] LevelController& levelController() const;
    [[nodiscard]] GUIManager& guiManager() const;
    [[nodiscard]] InputManager& inputManager() const;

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

    [[nodiscard]] double time() const { return m_scene.time().time; }
    [[nodiscard]] std::int64_t frameCount() const { return m_scene.time().frameCount; }
    [[nodiscard]] int fps() const { return m_settings.fps; }

    // The pointer is the primary touch; these change the device state only, the next frame
    // reads it.
    void pointerDown(glm::vec2 screen);
    void pointerMove(glm::vec2 screen);
    void pointerUp();

    // The screen point of a cell's resting position through the main camera; none when the
    // board has no such cell (or no board yet).
    [[nodiscard]] std::optional<glm::vec2> cellToScreen(glm::ivec2 cell) const;
    // The centre of the shown button of the open screen of that type (the one whose object has
    // that name, when a name is given); none when no such screen is open or it shows no such
    // button (the tutorial screen hides its button on board levels).
    [[nodiscard]] std::optional<glm::vec2> buttonCentre(GUIScreenType type,
                                                        std::string_view name = {}) const;
    // A key of the keyboard goes down or up; the next frame reads it.
    void key(engine::Key key, bool down);
    [[nodiscard]] GUIScreen* openScreen(GUIScreenType type) const;
    // A routine of the board, the chain input or the merge running, a tween of a tile on the
    // board running, or a screen fading (in or out).
    [[nodiscard]] bool animating();
    // A board built, board input enabled and nothing animating: the next press is a move.
    [[nodiscard]] bool settled();

    void pause(bool paused) { m_scene.pause(paused); }
    // Runs every quit callback once; later calls do nothing.
    void quit();
    [[nodiscard]] bool quitted() const { return m_quitted; }

    // Broadcasts recorded since the start or the previous take or clear.
    [[nodiscard]] const std::vector<Event>& events() const { return m_events; }
    void clearEvents() { m_events.clear(); }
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
    std::function<void()> m_frameObserver;
    std::vector<Event> m_events;
    LogLines m_log;
    InputManager* m_inputManager = nullptr;
    bool m_loaded = false;
    bool m_quitted = false;
};
