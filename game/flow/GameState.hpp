#pragma once

#include "engine/bus/BusArg.hpp"

#include <string_view>

enum class GameState : int {
    SplashScreen = 0,
    Settings = 1,
    PreGameplay = 2,
    Gameplay = 3,
    Pause = 4,
    Menu = 5,
    GameOverWin = 6,
    GameOverLose = 7,
};

[[nodiscard]] std::string_view gameStateName(GameState state);

// Bus payloads are recorded by name (the automation driver's event log).
inline engine::BusArg toBusArg(GameState state) {
    return std::string(gameStateName(state));
}
