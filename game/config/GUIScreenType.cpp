/*
 * Turns a screen type into text through a switch without a default, so a compiler that checks enum
 * switches can point out an enumerator added without a case here.
 */
#include "game/config/GUIScreenType.hpp"

std::string guiScreenTypeName(GUIScreenType type) {
    switch (type) {
    case GUIScreenType::Gameplay:
        return "Gameplay";
    case GUIScreenType::GameoverWin:
        return "GameoverWin";
    case GUIScreenType::GameoverLose:
        return "GameoverLose";
    case GUIScreenType::CoinsCollection:
        return "CoinsCollection";
    case GUIScreenType::Reshuffle:
        return "Reshuffle";
    case GUIScreenType::Tutorial:
        return "Tutorial";
    case GUIScreenType::Pause:
        return "Pause";
    case GUIScreenType::Records:
        return "Records";
    case GUIScreenType::NewGameConfirm:
        return "NewGameConfirm";
    case GUIScreenType::Example:
        return "Example";
    }
    // Reached by a number cast to the enum that matches no case: 42 comes back as "42".
    return std::to_string(static_cast<int>(type));
}
