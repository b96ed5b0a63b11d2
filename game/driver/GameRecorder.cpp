/*
 * Collects a scene's bus broadcasts and log lines in memory until someone takes them. The
 * constructor hooks a log sink and a bus recorder that append to the lists, the take methods swap
 * the lists for empty ones, and the destructor unhooks both. The hooks hold this object's address,
 * so the scene must still exist when the recorder is destroyed.
 */
#include "game/driver/GameRecorder.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/context/Context.hpp"
#include "engine/core/Scene.hpp"

#include <utility>
#include <variant>

namespace {

nlohmann::json toJson(const std::vector<engine::BusArg>& args) {
    nlohmann::json out = nlohmann::json::array();
    for (const engine::BusArg& arg : args)
        std::visit([&out](const auto& value) { out.push_back(value); }, arg);
    return out;
}

// Cuts back to three quarters of the limit, not to the limit itself, so the costly erase at the
// front is rare. With a limit of 100000, entry 100001 drops the oldest 25001 and leaves 75000.
template <class T> void keepWithin(std::vector<T>& list, std::size_t limit) {
    if (list.size() > limit)
        list.erase(list.begin(),
                   list.begin() + static_cast<std::ptrdiff_t>(list.size() - limit * 3 / 4));
}

} // namespace

GameRecorder::GameRecorder(engine::Scene& scene, const Settings& settings)
    : m_scene(&scene), m_settings(settings) {
    // The sink is set while the scene's context is current, which makes it the scene's own; the
    // destructor enters the same context to remove it.
    const engine::Context::Scope scope(m_scene->context());
    if (m_settings.captureLog)
        engine::Log::setSink(
            [this](engine::Log::Level level, std::string_view line) { onLog(level, line); });
    if (m_settings.recordEvents)
        m_scene->bus().setRecorder(
            [this](std::string_view name, const std::vector<engine::BusArg>& args) {
                m_events.push_back({std::string(name), toJson(args), m_scene->time().time});
                keepWithin(m_events, m_settings.limit);
            });
}

GameRecorder::~GameRecorder() {
    // The scene outlives what the sink and the recorder write to; its last lines go to the
    // starter's log.
    const engine::Context::Scope scope(m_scene->context());
    if (m_settings.recordEvents)
        m_scene->bus().setRecorder({});
    if (m_settings.captureLog)
        engine::Log::setSink({});
}

std::vector<GameRecorder::Event> GameRecorder::takeEvents() {
    return std::exchange(m_events, {});
}

GameRecorder::LogLines GameRecorder::takeLog() {
    return std::exchange(m_log, {});
}

void GameRecorder::onLog(engine::Log::Level level, std::string_view line) {
    // Every level other than Error lands in the debug list.
    const bool error = level == engine::Log::Level::Error;
    std::vector<std::string>& lines = error ? m_log.error : m_log.debug;
    lines.emplace_back(line);
    keepWithin(lines, m_settings.limit);
    engine::Context* starter = m_scene->context().parent();
    if (!m_settings.echoLog || !starter)
        return;
    // Echoed where the lines of the code that started the game go.
    const engine::Context::Scope scope(*starter);
    (error ? engine::Log::error : engine::Log::debug)(line);
}
