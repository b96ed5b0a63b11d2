#include "game/flow/PlayerProgress.hpp"

void PlayerProgress::FillData() {
    const std::chrono::duration<double, std::ratio<60>> minutes(appQuitTime);
    appQuitDateTime = ZeroDateTime() + std::chrono::round<std::chrono::microseconds>(minutes);
}
