#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The debug and error log. Lines go to standard error by default; a sink replaces that (the
// driver collects them, tests capture them).
class Log {
public:
    enum class Level { Debug, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void debug(std::string_view line);
    static void error(std::string_view line);
    // Returns the previous sink; an empty sink restores standard error.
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
