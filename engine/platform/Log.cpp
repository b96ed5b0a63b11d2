#include "engine/platform/Log.hpp"

#include <iostream>

namespace engine {

namespace {
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}

void write(Log::Level level, std::string_view line) {
    if (sink()) {
        sink()(level, line);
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
    Sink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

LogCapture::LogCapture() {
    m_previous = Log::setSink([this](Log::Level level, std::string_view line) {
        (level == Log::Level::Error ? m_error : m_debug).emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    Log::setSink(std::move(m_previous));
}

} // namespace engine
