#pragma once

#include "engine/platform/Log.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

// Keeps what a game says while tools are not looking: every message-bus broadcast and every
// log line, oldest first, until they are taken. Past the limit the oldest quarter goes at
// once, so a game that nobody reads keeps a bounded amount at a constant cost per entry.
class GameRecorder {
public:
    struct Settings {
        // Keep every bus broadcast (costs a JSON value per broadcast).
        bool recordEvents = true;
        // Keep log lines; they also go where the starter's lines go when echoLog is set.
        bool captureLog = true;
        bool echoLog = true;
        // Broadcasts and lines of each log kept at most.
        std::size_t limit = 100000;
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

    // Starts recording at once (the scene's own log sink and bus recorder), so a recorder made
    // before the scene loads sees its start-up.
    GameRecorder(engine::Scene& scene, const Settings& settings);
    ~GameRecorder();
    GameRecorder(const GameRecorder&) = delete;
    GameRecorder& operator=(const GameRecorder&) = delete;

    // Broadcasts recorded since the start or the previous take or clear.
    [[nodiscard]] const std::vector<Event>& events() const { return m_events; }
    void clearEvents() { m_events.clear(); }
    [[nodiscard]] std::vector<Event> takeEvents();
    // Log lines since the previous take.
    [[nodiscard]] LogLines takeLog();

private:
    void onLog(engine::Log::Level level, std::string_view line);

    engine::Scene* m_scene;
    Settings m_settings;
    std::vector<Event> m_events;
    LogLines m_log;
};
