/*
 * Runs the modes that need no window. The clear flag is looked for first and wins over the rest;
 * otherwise DriverOptions decides whether a mode is asked for and parses it. An empty result means
 * only that none was asked for: a bad command line returns 2, so the caller stops and opens no
 * window.
 */
#include "app/HeadlessMain.hpp"

#include "game/config/GameplayConfiguration.hpp"
#include "game/driver/AutoplayCommand.hpp"
#include "game/driver/DriverOptions.hpp"
#include "game/driver/DriverSession.hpp"
#include "game/flow/PlayerProgressHelper.hpp"

#include "engine/platform/DataFolder.hpp"
#include "engine/platform/Preferences.hpp"

#include <algorithm>
#include <iostream>
#include <vector>

namespace app {

namespace {

constexpr const char* kClearFlag = "--clear-all-game-files";

// Deletes the save file and the preferences of the data folder (the desktop's default without
// --data-dir).
int clearAllGameFiles(const std::vector<std::string>& args) {
    std::string folder = engine::defaultDataFolder();
    // The flag may stand anywhere, also twice; what remains must be --data-dir pairs, of which the
    // last one counts.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == kClearFlag)
            continue;
        if (args[i] != "--data-dir" || i + 1 >= args.size()) {
            std::cerr << "numchain: " << kClearFlag << " takes only --data-dir DIR\n";
            return 2;
        }
        folder = args[++i];
    }
    if (!engine::ensureFolder(folder))
        return 1;
    // DeleteSaveFiles is passed below without a folder, so the helper has to know it beforehand.
    PlayerProgressHelper::SetDataFolder(folder);
    engine::Preferences preferences(folder);
    // It reads no field of the asset, so broken assets cannot stand in the way of a fresh start.
    GameplayConfiguration().ClearAllGameFiles(preferences, &PlayerProgressHelper::DeleteSaveFiles);
    return 0;
}

} // namespace

std::optional<int> runHeadlessMode(int argc, char** argv, const std::string& defaultAssets) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (std::find(args.begin(), args.end(), kClearFlag) != args.end())
        return clearAllGameFiles(args);
    if (!DriverOptions::requested(args))
        return std::nullopt;
    std::string error;
    std::optional<DriverOptions> options = DriverOptions::parse(args, error);
    if (!options) {
        std::cerr << "numchain: " << error << '\n';
        return 2;
    }
    // Filled in after parsing, so a folder given with --assets wins.
    if (options->assetsFolder.empty())
        options->assetsFolder = defaultAssets;
    if (options->mode == DriverOptions::Mode::Driver)
        return DriverSession::run(*options, std::cin, std::cout);
    return AutoplayCommand::run(*options, std::cout);
}

} // namespace app
