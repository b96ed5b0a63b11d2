#include "game/driver/GameRecorder.hpp"

#include "engine/core/Scene.hpp"

#include <iostream>
#include <utility>

namespace {

template <class T> void keepWithin(std::vector<T>& list, std::size_t limit) {
    if (list.size() > limit)
        list.erase(list.begin(),
                   list.begin() + static_cast<std::ptrdiff_t>(list.size() - limit * 3 / 4));
}

} // namespace

GameRecorder::GameRecorder(engine::Scene& scene, const Settings& settings)
    : m_scene(&scene), m_settings(settings) {
    if (m_settings.captureLog)
        m_previousSink = engine::Log::setSink(
            [this](engine::Log::Level level, std::string_view line) { onLog(level, line); });
    if (m_settings.recordEvents)
        m_scene->bus().setRecorder([this](std::string_view name, nlohmann::json args) {
            m_events.push_back({std::string(name), std::move(args), m_scene->time().time});
            keepWithin(m_events, m_settings.limit);
        });
}

GameRecorder::~GameRecorder() {
    if (m_settings.recordEvents)
        m_scene->bus().setRecorder({});
    if (m_settings.captureLog)
        engine::Log::setSink(std::move(m_previousSink));
}

std::vector<GameRecorder::Event> GameRecorder::takeEvents() {
    return std::exchange(m_events, {});
}

GameRecorder::LogLines GameRecorder::takeLog() {
    return std::exchange(m_log, {});
}

void GameRecorder::onLog(engine::Log::Level level, std::string_view line) {
    const bool error = level == engine::Log::Level::Error;
    std::vector<std::string>& lines = error ? m_log.error : m_log.debug;
    lines.emplace_back(line);
    keepWithin(lines, m_settings.limit);
    if (!m_settings.echoLog)
        return;
    if (m_previousSink)
        m_previousSink(level, line);
    else
        std::cerr << (error ? "[error] " : "[debug] ") << line << '\n';
}
