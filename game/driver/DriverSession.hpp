#pragma once

#include <iosfwd>

struct DriverOptions;

// numchain --driver: the headless game answering request lines from in with reply lines on out
// until a quit or the end of input, which quits the game the same way.
class DriverSession {
public:
    // The process's exit status: 0 after a quit or the end of input, 1 when the game could not
    // start, at first or on a restart (the reason is on the error log, and in the restart's
    // reply).
    [[nodiscard]] static int run(const DriverOptions& options, std::istream& in, std::ostream& out);
};
