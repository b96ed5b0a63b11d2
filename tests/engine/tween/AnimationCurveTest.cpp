/*
 * Evaluates curves made of keyframes and reads them from JSON. The first test compares values with
 * cubic Hermite results worked out by hand, also outside the range of the keys. The second reads
 * one valid curve, then several broken ones whose messages must give the path to the faulty
 * member.
 */
#include "engine/tween/AnimationCurve.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;

TEST(AnimationCurveTest, HermiteSegmentsWithTangentsAndClampedEnds) {
    // Tangent 1 at both ends of (0,0)-(1,1) makes the straight line.
    const AnimationCurve line({{0, 0, 1, 1}, {1, 1, 1, 1}});
    EXPECT_NEAR(line.evaluate(0.25f), 0.25f, 1e-6f);
    // Flat tangents give the smoothstep shape.
    const AnimationCurve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_NEAR(smooth.evaluate(0.5f), 0.5f, 1e-6f);
    // With flat tangents the curve is 3t² - 2t³: at t = 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(smooth.evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_FLOAT_EQ(smooth.evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(smooth.evaluate(2.0f), 1.0f);
    // Keys given out of order are sorted.
    const AnimationCurve unordered({{1, 1, 0, 0}, {0, 0, 0, 0}});
    EXPECT_NEAR(unordered.evaluate(0.25f), 0.15625f, 1e-6f);
}

TEST(AnimationCurveTest, ReadsJsonAndNamesTheBadMember) {
    std::string error;
    const auto curve = AnimationCurve::fromJson(
        nlohmann::json::parse(
            R"({"keys":[{"time":0,"value":0},{"time":1,"value":1,"inTangent":2}]})"),
        &error);
    ASSERT_TRUE(curve.has_value()) << error;
    EXPECT_EQ(curve->keys().size(), 2u);
    // The JSON leaves out the other tangents, so a key needs just its time and value to be
    // accepted.
    EXPECT_FLOAT_EQ(curve->keys()[1].inTangent, 2.0f);

    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"([])", "keys: expected an array of keyframes"},
        {R"({"keys":[{"time":0}]})", "keys[0].value: missing"},
        {R"({"keys":[{"time":"0","value":1}]})", "keys[0].time: expected a number"},
        {R"({"keys":[3]})", "keys[0]: expected an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_FALSE(AnimationCurve::fromJson(nlohmann::json::parse(c.json), &error).has_value());
        EXPECT_EQ(error, c.error);
    }
}
