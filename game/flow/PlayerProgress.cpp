#include "game/flow/PlayerProgress.hpp"

namespace {

// From the zero date-time to the first moment of year 10000.
constexpr double kClockMinutes =
    std::chrono::duration<double, std::ratio<60>>(
        std::chrono::sys_days{std::chrono::year{10000} / std::chrono::January / 1} -
        PlayerProgress::ZeroDateTime())
        .count();

} // namespace

bool PlayerProgress::QuitTimeInRange(double minutes) {
    return minutes >= 0.0 && minutes < kClockMinutes; // false for NaN too
}

void PlayerProgress::FillData() {
    const std::chrono::duration<double, std::ratio<60>> minutes(
        QuitTimeInRange(appQuitTime) ? appQuitTime : 0.0);
    appQuitDateTime = ZeroDateTime() + std::chrono::round<std::chrono::microseconds>(minutes);
}
