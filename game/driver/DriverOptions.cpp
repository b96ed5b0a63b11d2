/*
 * Turns the arguments of the headless modes into a DriverOptions, or into one sentence saying why
 * that failed. parse walks the arguments once from left to right: a plain switch sets its field at
 * once, a flag listed in kValueFlags also consumes the argument after it, and the first mistake
 * ends the walk. Whether exactly one of --driver and --autoplay was given is known only after the
 * walk, so that check comes last.
 */
#include "game/driver/DriverOptions.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>
#include <utility>

namespace {

// Flags that consume the next argument. Each has its own branch in parse except --assets, which
// takes the final else, so a flag added here without a branch would overwrite assetsFolder.
constexpr std::array<std::string_view, 7> kValueFlags = {
    "--autoplay", "--seed", "--fps", "--data-dir", "--assets", "--bot", "--mode"};
constexpr std::array<std::pair<std::string_view, DriverOptions::Bot>, 3> kBots = {
    {{"simple", DriverOptions::Bot::Simple},
     {"casual", DriverOptions::Bot::Casual},
     {"strong", DriverOptions::Bot::Strong}}};
// What --mode takes, and the names of the modes in the gameplay configuration.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kModes = {
    {{"relaxed", "Relaxed"}, {"classic", "Classic"}, {"expert", "Expert"}}};

bool isModeFlag(const std::string& arg) {
    return arg == "--driver" || arg == "--autoplay";
}

// A whole number in [min, max] written in full, or a reason in error.
template <class T>
bool readNumber(const std::string& flag, const std::string& text, T min, T max, T& out,
                std::string& error) {
    T value{};
    const char* end = text.data() + text.size();
    // from_chars accepts no leading space or plus sign and stops at the first foreign character:
    // "12x" converts to 12 but leaves ptr short of end, so it is refused. Empty text and a number
    // too large for T are reported through ec.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < min || value > max) {
        error = flag + " needs a whole number from " + std::to_string(min) + " to " +
                std::to_string(max) + ", not \"" + text + "\"";
        return false;
    }
    // Written only on success, so a refused text leaves the caller's value as it was.
    out = value;
    return true;
}

} // namespace

// Does not count the flags: given both --driver and --autoplay it answers true, and parse then
// refuses the pair.
bool DriverOptions::requested(const std::vector<std::string>& args) {
    return std::any_of(args.begin(), args.end(), isModeFlag);
}

std::optional<DriverOptions> DriverOptions::parse(const std::vector<std::string>& args,
                                                  std::string& error) {
    DriverOptions options;
    int modes = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Counts occurrences, not distinct flags, so --driver given twice makes 2 and is refused
        // like the pair.
        modes += isModeFlag(flag) ? 1 : 0;
        if (flag == "--driver") {
            options.mode = Mode::Driver;
            continue;
        }
        if (flag == "--stop-at-win") {
            options.stopAtWin = true;
            continue;
        }
        // Tested before a value is looked for, so a misspelt last flag is reported as unknown and
        // not as lacking a value.
        if (std::find(kValueFlags.begin(), kValueFlags.end(), flag) == kValueFlags.end()) {
            error = "unknown option " + flag;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        // Moves i onto the value, and the loop's own increment then reaches the next flag. The
        // value is not looked up as a flag, even when it starts with dashes.
        const std::string& value = args[++i];
        bool ok = true;
        if (flag == "--autoplay") {
            options.mode = Mode::Autoplay;
            ok = readNumber(flag, value, 1, std::numeric_limits<int>::max(), options.games, error);
        } else if (flag == "--seed") {
            // The bounds and the target must agree on one T, hence 0u and the uint32_t limit; with
            // an unsigned T, from_chars also refuses "-1".
            ok = readNumber(flag, value, 0u, std::numeric_limits<std::uint32_t>::max(),
                            options.seed, error);
        } else if (flag == "--fps") {
            ok = readNumber(flag, value, 1, 10000, options.fps, error);
        } else if (flag == "--bot") {
            const auto named = std::find_if(kBots.begin(), kBots.end(),
                                            [&](const auto& bot) { return bot.first == value; });
            ok = named != kBots.end();
            if (ok)
                options.bot = named->second;
            else
                error = "--bot needs simple, casual or strong, not \"" + value + "\"";
        } else if (flag == "--mode") {
            const auto named = std::find_if(kModes.begin(), kModes.end(),
                                            [&](const auto& mode) { return mode.first == value; });
            ok = named != kModes.end();
            if (ok)
                options.gameMode = named->second;
            else
                error = "--mode needs relaxed, classic or expert, not \"" + value + "\"";
        } else if (flag == "--data-dir") {
            options.dataFolder = value;
        } else {
            options.assetsFolder = value;
        }
        if (!ok)
            return std::nullopt;
    }
    if (modes != 1) {
        error = modes == 0 ? "--driver or --autoplay GAMES is needed"
                           : "--driver and --autoplay exclude each other";
        return std::nullopt;
    }
    return options;
}
