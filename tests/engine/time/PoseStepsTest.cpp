/*
 * Checks the wait until a pose may be shown: the first tick of a grid, 1 / kPoseGridRate apart
 * from time zero, that is not before its due time and still lies ahead.
 */
#include "engine/time/PoseSteps.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(PoseStepsTest, APoseDueBetweenTicksWaitsForTheNextTickOfTheGrid) {
    constexpr double kTick = 1.0 / kPoseGridRate;
    const struct {
        const char* name;
        double now;
        double seconds;
        double wait;
    } cases[] = {
        {"on a tick, due at once: the next tick", 0.0, 0.0, kTick},
        {"between ticks, due at once", 0.01, 0.0, kTick - 0.01},
        {"due past the next tick", 0.01, 0.03, 2.0 * kTick - 0.01},
        {"due on a tick", 0.5, 0.1, 0.1},
        {"due a hair before a tick", 0.5, 0.1 - 1e-7, 0.1},
        {"due a little after a tick", 0.0, kTick + 1e-4, 2.0 * kTick},
        {"woken a hair early for a tick", 18.0 * kTick - 1e-7, 0.0, kTick + 1e-7},
        {"a long wait", 3.0, 2.0, 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tolerance is finer than the 1e-7 offsets in the rows, so returning the raw delay
        // instead of the snapped one fails.
        EXPECT_NEAR(secondsToPoseGrid(c.now, c.seconds), c.wait, 1e-9);
    }
}

} // namespace
