#include "game/flow/PlayerProgress.hpp"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

TEST(PlayerProgressTest, FillDataTurnsMinutesSinceYearOneIntoTheDateTime) {
    PlayerProgress progress;
    EXPECT_EQ(progress.appQuitDateTime, PlayerProgress::ZeroDateTime());
    EXPECT_EQ(progress.GUILevel(), 1);

    // Year 1 is no leap year: 365 days later is year 2, January 1.
    progress.appQuitTime = 365.0 * 24 * 60 + 90.5;
    progress.FillData();
    EXPECT_EQ(progress.appQuitDateTime,
              sys_days{year{2} / January / 1} + minutes{90} + seconds{30});

    // A moment of this era, to the microsecond the type can hold.
    const auto moment = sys_days{year{2024} / March / 9} + hours{13} + minutes{5};
    progress.appQuitTime =
        duration<double, std::ratio<60>>(moment - PlayerProgress::ZeroDateTime()).count();
    progress.FillData();
    EXPECT_EQ(progress.appQuitDateTime, moment);
}

} // namespace
