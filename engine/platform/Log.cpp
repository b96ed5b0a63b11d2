/*
 * Sends each line to the nearest sink found by walking from the current context up through its
 * parents, with standard error as the last resort.
 */
#include "engine/platform/Log.hpp"

#include "engine/context/Context.hpp"

#include <iostream>
#include <utility>

namespace engine {

namespace {
// The running game's sink; empty when its lines go where its starter's go.
struct GameSink {
    Log::Sink sink;
};

void write(Log::Level level, std::string_view line) {
    // A context with no GameSink, or with an empty one, is passed over.
    for (const Context* c = &Context::current(); c; c = c->parent())
        if (const GameSink* s = c->find<GameSink>(); s && s->sink) {
            s->sink(level, line);
            return;
        }
    std::cerr << (level == Log::Level::Error ? "[error] " : "[debug] ") << line << '\n';
}
} // namespace

void Log::debug(std::string_view line) {
    write(Level::Debug, line);
}

void Log::error(std::string_view line) {
    write(Level::Error, line);
}

Log::Sink Log::setSink(Sink s) {
    return std::exchange(Context::current().get<GameSink>().sink, std::move(s));
}

// The sink holds this object's address, so nested captures must end in reverse order, under the
// same current context.
LogCapture::LogCapture() {
    m_previous = Log::setSink([this](Log::Level level, std::string_view line) {
        (level == Log::Level::Error ? m_error : m_debug).emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    Log::setSink(std::move(m_previous));
}

} // namespace engine
