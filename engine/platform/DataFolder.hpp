#pragma once

#include <string>

namespace engine {

// Where the game keeps its save file and preferences on a desktop: $XDG_DATA_HOME/numchain
// when that variable holds an absolute path, else $HOME/.local/share/numchain, else a
// "numchain" folder in the working directory.
[[nodiscard]] std::string defaultDataFolder();

// Creates the folder and its parents if missing; false (and a log line) when it cannot.
bool ensureFolder(const std::string& path);

} // namespace engine
