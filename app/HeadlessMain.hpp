#pragma once

#include <optional>
#include <string>

namespace app {

// The headless modes of the executable, numchain --driver and numchain --autoplay GAMES: their
// exit status, or none when the command line asks for neither (the window then opens).
// defaultAssets is the assets folder used without --assets.
[[nodiscard]] std::optional<int> runHeadlessMode(int argc, char** argv,
                                                 const std::string& defaultAssets);

} // namespace app
