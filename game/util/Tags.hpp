#pragma once

#include <string_view>

// The engine's built-in object tags; every new object carries UNTAGGED.
namespace Tags {

inline constexpr std::string_view UNTAGGED = "Untagged";
inline constexpr std::string_view RESPAWN = "Respawn";
inline constexpr std::string_view FINISH = "Finish";
inline constexpr std::string_view EDITOR_ONLY = "EditorOnly";
inline constexpr std::string_view MAIN_CAMERA = "MainCamera";
inline constexpr std::string_view PLAYER = "Player";
inline constexpr std::string_view GAME_CONTROLLER = "GameController";

} // namespace Tags
