#pragma once

#include "game/config/GUIScreenType.hpp"

#include <string>

// A screen template: the name of its registered builder and the type of screen it makes.
struct GUIScreenTemplate {
    std::string Template;
    GUIScreenType ScreenType = GUIScreenType::Gameplay;
};
