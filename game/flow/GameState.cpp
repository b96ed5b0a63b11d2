/*
 * Maps each game state to a fixed name through a switch; the returned views point at string
 * literals and so stay valid for the whole run.
 */
#include "game/flow/GameState.hpp"

std::string_view gameStateName(GameState state) {
    switch (state) {
    case GameState::SplashScreen:
        return "SplashScreen";
    case GameState::Settings:
        return "Settings";
    case GameState::PreGameplay:
        return "PreGameplay";
    case GameState::Gameplay:
        return "Gameplay";
    case GameState::Pause:
        return "Pause";
    case GameState::Menu:
        return "Menu";
    case GameState::GameOverWin:
        return "GameOverWin";
    case GameState::GameOverLose:
        return "GameOverLose";
    }
    // Reached only by a number cast to GameState that matches no enumerator, such as 8.
    return "Unknown";
}
