#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The command line of the two headless modes of the game:
//
//     numchain --driver [--mode relaxed|classic|expert] [--seed N] [--data-dir DIR]
//              [--assets DIR] [--fps N]
//     numchain --autoplay GAMES [--bot simple|casual|strong] [--mode relaxed|classic|expert]
//              [--stop-at-win] [--seed N] [--data-dir DIR] [--assets DIR] [--fps N]
struct DriverOptions {
    enum class Mode { Driver, Autoplay };
    enum class Bot { Simple, Casual, Strong };

    Mode mode = Mode::Driver;
    int games = 0;          // autoplay only
    Bot bot = Bot::Simple;  // autoplay only
    bool stopAtWin = false; // autoplay only: a game ends at its first 10
    std::uint32_t seed = 1;
    std::string dataFolder;   // empty: the mode's default
    std::string assetsFolder; // empty: the shipped assets
    std::string gameMode;     // a mode's name ("Relaxed"); empty: the one stored
    int fps = 60;

    // True when the arguments (program name excluded) ask for one of the headless modes.
    [[nodiscard]] static bool requested(const std::vector<std::string>& args);
    // The options, or none with the reason in error.
    [[nodiscard]] static std::optional<DriverOptions> parse(const std::vector<std::string>& args,
                                                            std::string& error);
};
