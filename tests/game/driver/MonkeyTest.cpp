#include "tests/support/Monkey.hpp"

#include "game/driver/ScratchFolder.hpp"

#include <gtest/gtest.h>

#include <iostream>

namespace {

// A short run of the careless player; scripts/soak.sh runs the long one. A finding fails the
// test with the replay's path: numchain --driver --seed N < FILE plays it again.
TEST(MonkeyTest, ACarelessPlayerMeetsNoBrokenPromise) {
    constexpr int kEpisodes = 40;
    constexpr int kActions = 250;
    const ScratchFolder data;
    Monkey monkey(20261224, data.path(), NUMCHAIN_SOURCE_DIR "/assets");
    for (int i = 0; i < kEpisodes; ++i)
        if (const auto finding = monkey.playEpisode(kActions)) {
            const auto replay = Monkey::writeReplay(*finding, NUMCHAIN_BINARY_DIR "/monkey");
            FAIL() << finding->what << "\nreplay: numchain --driver --seed " << finding->seed
                   << " --data-dir DIR < " << replay.string();
        }
    const Monkey::Figures& f = monkey.figures();
    std::cout << "monkey: " << f.episodes << " episodes, " << f.games << " games lost, " << f.wins
              << " won, " << f.moves << " moves, " << f.frames << " frames, " << f.restarts
              << " restarts\n";
    // The run must have met what it is there to meet.
    EXPECT_GT(f.games, 0);
    EXPECT_GT(f.wins, 0);
    EXPECT_GT(f.restarts, 0);
    EXPECT_GT(f.moves, 10 * f.episodes);
}

} // namespace
