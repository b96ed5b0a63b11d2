#pragma once

#include <string_view>

// Name and number of the sorting layer that renderers draw in.
namespace SortingLayers {

inline constexpr std::string_view DEFAULT = "Default";
inline constexpr int DEFAULT_ID = 0;

} // namespace SortingLayers
