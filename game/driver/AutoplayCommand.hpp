#pragma once

#include <iosfwd>

struct DriverOptions;

// numchain --autoplay: the bot plays the games one after another on one headless game, and the
// report tallies them.
class AutoplayCommand {
public:
    // One JSON line per game and a summary line on out; the process's exit status.
    [[nodiscard]] static int run(const DriverOptions& options, std::ostream& out);
};
