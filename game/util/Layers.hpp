#pragma once

#include <string_view>

// Names and numbers of the object layers. "Numbers" is the game's own layer for the tiles; the
// others are the engine's built-in layers.
namespace Layers {

inline constexpr std::string_view DEFAULT = "Default";
inline constexpr int DEFAULT_INT = 0;
inline constexpr std::string_view TRANSPARENT_FX = "TransparentFX";
inline constexpr int TRANSPARENT_FX_INT = 1;
inline constexpr std::string_view IGNORE_RAYCAST = "Ignore Raycast";
inline constexpr int IGNORE_RAYCAST_INT = 2;
inline constexpr std::string_view NUMBERS = "Numbers";
inline constexpr int NUMBERS_INT = 3;
inline constexpr std::string_view WATER = "Water";
inline constexpr int WATER_INT = 4;
inline constexpr std::string_view UI = "UI";
inline constexpr int UI_INT = 5;

} // namespace Layers
