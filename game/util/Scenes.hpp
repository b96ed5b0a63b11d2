#pragma once

#include <string_view>

// Names of the game's scenes.
namespace Scenes {

inline constexpr std::string_view MAIN = "Main";

} // namespace Scenes
