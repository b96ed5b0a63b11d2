#pragma once

#include <cstdint>

namespace game {

// Names a screen; screen templates and open screens are looked up by it.
enum class GUIScreenType : std::int32_t {
    Gameplay = 0,
    GameoverWin = 1,
    GameoverLose = 2,
    CoinsCollection = 3,
    Reshuffle = 4,
    Tutorial = 5,
    Example = 9999,
};

} // namespace game
