#pragma once

#include <optional>
#include <string>

namespace app {

// The modes of the executable that open no window: numchain --driver, --autoplay GAMES and
// --clear-all-game-files [--data-dir DIR]. Their exit status, or none when the command line
// asks for none of them (the window then opens). defaultAssets is the assets folder used
// without --assets.
[[nodiscard]] std::optional<int> runHeadlessMode(int argc, char** argv,
                                                 const std::string& defaultAssets);

} // namespace app
