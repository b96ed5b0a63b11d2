#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The debug and error log. A line goes to the running game's sink, else to the sink of the code
// that started the game, else to standard error (the driver collects them, tests capture them).
class Log {
public:
    enum class Level { Debug, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void debug(std::string_view line);
    static void error(std::string_view line);
    // Sets the running game's sink (see Context::current) and returns the previous one; an
    // empty sink sends the lines on to the starter's.
    static Sink setSink(Sink sink);
};

// Captures log lines while it lives; restores the previous sink when it goes.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<std::string>& debugLines() const { return m_debug; }
    [[nodiscard]] const std::vector<std::string>& errorLines() const { return m_error; }
    void clear() {
        m_debug.clear();
        m_error.clear();
    }

private:
    std::vector<std::string> m_debug;
    std::vector<std::string> m_error;
    Log::Sink m_previous;
};

} // namespace engine
