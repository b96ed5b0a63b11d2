/*
 * Looks easings up by name and samples them from 0 to 1. All must start at 0 and end at 1, and
 * those that do not overshoot must never fall; an unknown name gives no function.
 */
#include "engine/tween/Ease.hpp"

#include <gtest/gtest.h>

using namespace engine;

TEST(EaseTest, EveryNamedEasingStartsAtZeroEndsAtOneAndOnlyBackOvershoots) {
    const char* names[] = {"Linear",     "InQuad",  "OutQuad",  "InOutQuad",  "InCubic", "OutCubic",
                           "InOutCubic", "InQuart", "OutQuart", "InOutQuart", "OutBack"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const auto f = easeByName(name);
        ASSERT_TRUE(f.has_value());
        EXPECT_NEAR((*f)(0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR((*f)(1.0f), 1.0f, 1e-6f);
        const bool overshoots = std::string_view(name) == "OutBack";
        float previous = 0.0f;
        for (int i = 1; i <= 100; ++i) {
            const float v = (*f)(i / 100.0f);
            if (!overshoots) {
                EXPECT_GE(v, previous - 1e-6f) << "not monotonic at " << i;
                EXPECT_LE(v, 1.0f + 1e-6f);
            }
            previous = v;
        }
    }
    EXPECT_FALSE(easeByName("Bouncy").has_value());
    // Checks the shape between the ends: 1 - (1 - 0.5)² = 0.75, and 0.5⁴ = 0.0625.
    EXPECT_FLOAT_EQ(easeOutQuad(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(easeInQuart(0.5f), 0.0625f);
}
