/*
 * Checks the rounding of float vectors to integer cells, plain and with a margin that holds a
 * value in its previous cell. The plain version has to give the same answer for halves, huge
 * values, NaN and every rounding mode tried.
 */
#include "game/util/Vector3Extensions.hpp"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

namespace {

using Vector3Extensions::RoundVector3ToInt;
using Vector3Extensions::RoundVector3ToIntWithMinOffset;

TEST(Vector3ExtensionsTest, RoundVector3ToIntSendsHalvesToTheEvenNeighbour) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // 0.49999997 is the float just below a half. Adding 0.5 to it gives 1 in floats, so rounding
    // by adding a half and taking the floor would fail that row.
    struct Case {
        const char* name;
        glm::vec3 v;
        glm::ivec3 expected;
    } cases[] = {
        {"positive halves", {0.5f, 1.5f, 2.5f}, {0, 2, 2}},
        {"negative halves", {-0.5f, -1.5f, -2.5f}, {0, -2, -2}},
        {"mixed", {2.5f, -2.5f, 3.5f}, {2, -2, 4}},
        {"just off the halves", {0.49999997f, 0.50000006f, -0.50000006f}, {0, 1, -1}},
        {"plain nearest", {1.2f, -1.7f, 99.9f}, {1, -2, 100}},
        {"outside the int range saturates, NaN is 0",
         {3e9f, -3e9f, std::numeric_limits<float>::quiet_NaN()},
         {kMax, kMin, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RoundVector3ToInt(c.v), c.expected);
    }
}

TEST(Vector3ExtensionsTest, RoundingIgnoresTheFloatingPointRoundingMode) {
    const int saved = std::fegetround();
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        const glm::ivec3 r = RoundVector3ToInt({0.5f, -1.5f, 2.6f});
        // Restored before the check, so that the comparison and its output run in the normal mode.
        std::fesetround(saved);
        EXPECT_EQ(r, glm::ivec3(0, -2, 3)) << "mode " << mode;
    }
}

TEST(Vector3ExtensionsTest, MinOffsetHoldsXAndZInThePreviousCell) {
    // The value is first moved towards prev by minOffset and then rounded: 0.71 becomes 0.51 and
    // gives 1, while 0.6 becomes 0.4 and stays at 0. With 0.2 the cell thus changes about 0.7 away
    // from prev instead of 0.5.
    struct Case {
        const char* name;
        glm::vec3 v;
        glm::ivec3 prev;
        float minOffset;
        glm::ivec3 expected;
    } cases[] = {
        {"0.6 is pulled back to 0.4", {0.6f, 0, 0.6f}, {0, 0, 0}, 0.2f, {0, 0, 0}},
        {"0.71 becomes 0.51 and moves on", {0.71f, 0, 0.71f}, {0, 0, 0}, 0.2f, {1, 0, 1}},
        {"-0.6 stays", {-0.6f, 0, -0.6f}, {0, 0, 0}, 0.2f, {0, 0, 0}},
        {"-0.8 moves on", {-0.8f, 0, -0.8f}, {0, 0, 0}, 0.2f, {-1, 0, -1}},
        {"y has no hysteresis", {0, 0.6f, 0}, {0, 0, 0}, 0.2f, {0, 1, 0}},
        {"relative to the previous cell", {3.6f, 0, 2.4f}, {3, 0, 3}, 0.2f, {3, 0, 3}},
        {"within half a cell: no offset", {3.4f, 0, 2.6f}, {3, 0, 3}, 0.2f, {3, 0, 3}},
        {"far from the previous cell", {7.3f, 0, -4.9f}, {3, 0, 3}, 0.2f, {7, 0, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RoundVector3ToIntWithMinOffset(c.v, c.prev, c.minOffset), c.expected);
    }
}

} // namespace
