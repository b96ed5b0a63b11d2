#include "app/HeadlessMain.hpp"

#include "game/driver/AutoplayBot.hpp"
#include "game/driver/DriverOptions.hpp"
#include "game/driver/DriverSession.hpp"

#include <iostream>
#include <vector>

namespace app {

std::optional<int> runHeadlessMode(int argc, char** argv, const std::string& defaultAssets) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!DriverOptions::requested(args))
        return std::nullopt;
    std::string error;
    std::optional<DriverOptions> options = DriverOptions::parse(args, error);
    if (!options) {
        std::cerr << "numchain: " << error << '\n';
        return 2;
    }
    if (options->assetsFolder.empty())
        options->assetsFolder = defaultAssets;
    if (options->mode == DriverOptions::Mode::Driver)
        return DriverSession::run(*options, std::cin, std::cout);
    return AutoplayBot::run(*options, std::cout);
}

} // namespace app
