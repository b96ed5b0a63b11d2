/*
 * Pins down the angle, rotation, direction, circle and nearest-object functions of MathHelper,
 * mostly with tables of inputs and expected results. The units differ between groups: the angle,
 * clamp and rounding functions work in degrees, the circle functions in radians. Many rows fix
 * edge cases such as ties, equal points and empty input. Results that come out exact are compared
 * with EXPECT_EQ, the others through tolerances or the helpers below.
 */
#include "game/util/MathHelper.hpp"

#include "engine/core/Rotation.hpp"
#include "engine/core/Scene.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDegTol = 1e-4f;

void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tol = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// Two unit quaternions describe the same rotation when they are equal up to sign.
void expectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    // The dot product is the cosine of half the angle between the two rotations, so this tolerance
    // lets through a difference of about 0.16 degrees.
    EXPECT_NEAR(std::fabs(glm::dot(actual, expected)), 1.0f, 1e-6f);
}

glm::quat aboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

TEST(MathHelperTest, AngleBetweenIsSignedByYAndCountsFromPlusX) {
    // In the row just below left the true angle is about -179.994, further from -180 than kDegTol
    // allows. The row therefore asks for the full half turn, with the minus sign that the lower y
    // gives. The cosine of that angle is already -1 in float precision.
    struct Case {
        const char* name;
        glm::vec2 vec1, vec2;
        float expected;
    } cases[] = {
        {"up", {0, 0}, {0, 1}, 90},
        {"down", {0, 0}, {0, -1}, -90},
        {"left", {0, 0}, {-1, 0}, 180},
        {"just below left", {0, 0}, {-1, -0.0001f}, -180},
        {"equal points", {3, 4}, {3, 4}, 0},
        {"diagonal from an offset", {1, 1}, {2, 2}, 45},
        {"lower right", {0, 0}, {1, -1}, -45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(MathHelper::AngleBetween(c.vec1, c.vec2), c.expected, kDegTol);
    }
}

TEST(MathHelperTest, AngleBetween3DMeasuresInXYButTakesTheSignFromZ) {
    // Equal z counts as plus, which is why straight down gives 90 here and -90 in the 2D version.
    // Only a second point with the lower z turns the result negative.
    struct Case {
        const char* name;
        glm::vec3 vec2;
        float expected;
    } cases[] = {
        {"up", {0, 1, 0}, 90},
        {"down keeps the plus sign", {0, -1, 0}, 90},
        {"lower z flips the sign", {0, 1, -1}, -90},
        {"z difference does not enter the angle", {1, 0, 5}, 0},
        {"equal points", {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(MathHelper::AngleBetween3D({0, 0, 0}, c.vec2), c.expected, kDegTol);
    }
}

TEST(MathHelperTest, NormalizeAngleTruncatesThenWrapsNegatives) {
    // The remainder keeps the sign of the angle: -730 leaves -10, and adding 360 gives 350. Floats
    // near 360 lie about 3e-5 apart, so -1e-6 plus 360 rounds to 360 itself, and callers can't
    // count on a result below 360.
    struct Case {
        float angle, expected;
    } cases[] = {
        {370, 10},
        {-10, 350},
        {720, 0},
        {-730, 350},
        {360, 0},
        {-0.5f, 359.5f},
        {0, 0},
        // Too small to survive + 360 in floats.
        {-1e-6f, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(MathHelper::NormalizeAngle(c.angle), c.expected);
    }
}

TEST(MathHelperTest, ClampAngleMovesTheWindowByWholeTurns) {
    // The window moves to the turn nearest the angle, and the result stays in that turn. For 300
    // the window -30 to 30 becomes 330 to 390, so the result is 330. For -200 it becomes -390 to
    // -330, which gives -330 and not 30 or 330.
    struct Case {
        float angle, min, max, expected;
    } cases[] = {
        {350, -30, 30, 350},
        {300, -30, 30, 330},
        {90, -30, 30, 30},
        {-200, -30, 30, -330},
        {0, -30, 30, 0},
        // min == max: that value, moved to within half a turn of the angle.
        {370, 10, 10, 370},
        {0, 10, 10, 10},
        {-350, 10, 10, -350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(MathHelper::ClampAngle(c.angle, c.min, c.max), c.expected);
    }
}

TEST(MathHelperTest, RoundRotation2DSnapsZToTheNearerStepWithTiesUp) {
    // Of the halfway rows only 45 with step 90 tells rounding up from rounding to the even step:
    // 0.5 would go to 0 there, while 1.5 and 3.5 go up under both rules. An expected 360 is the
    // same rotation as 0.
    struct Case {
        float z, precision, expected;
    } cases[] = {
        {44, 90, 0},
        {46, 90, 90},
        {45, 90, 90},
        {350, 90, 360},
        {7.4f, 15, 0},
        {7.6f, 15, 15},
        {200, 90, 180},
        // Rotations whose z decomposes exactly onto the half step: the tie goes up.
        {135, 90, 180},
        {67.5f, 45, 90},
        {315, 90, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        expectSameRotation(MathHelper::RoundRotation2D(aboutZ(c.z), c.precision),
                           aboutZ(c.expected));
    }
}

TEST(MathHelperTest, RoundRotation2DDropsTiltAndKeepsTheRotationForPrecisionZero) {
    // The z of 100 snaps to 90 while the x and y turns are lost. With a step of 0 the input comes
    // back unchanged, tilt included, so exact equality holds.
    const glm::quat tilted = engine::eulerToQuat({10, 20, 100});
    expectSameRotation(MathHelper::RoundRotation2D(tilted, 90), aboutZ(90));
    const glm::quat same = MathHelper::RoundRotation2D(tilted, 0);
    EXPECT_EQ(same, tilted);
}

TEST(MathHelperTest, RemapIsLinearUnclampedAndDefinedForAnEmptySourceRange) {
    // For the reversed target, 2 lies 0.2 of the way from 0 to 10, and 100 plus 0.2 times -100 is
    // 80. An empty source range would mean dividing by zero, so from2 is the agreed answer.
    struct Case {
        const char* name;
        float value, from1, to1, from2, to2, expected;
    } cases[] = {
        {"inside", 5, 0, 10, 0, 100, 50},
        {"above the range", 15, 0, 10, 0, 100, 150},
        {"below the range", -5, 0, 10, 0, 100, -50},
        {"reversed target", 2, 0, 10, 100, 0, 80},
        {"empty source range gives from2", 7, 3, 3, -1, 9, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(MathHelper::Remap(c.value, c.from1, c.to1, c.from2, c.to2), c.expected);
    }
}

TEST(MathHelperTest, DirectionToIsAUnitVectorOrZeroForEqualPoints) {
    // The difference is (3, 4, 0) with length 5. Equal points have no length to divide by and must
    // give exactly zero.
    expectNear(MathHelper::DirectionTo({1, 1, 1}, {4, 5, 1}), {0.6f, 0.8f, 0});
    expectNear(MathHelper::DirectionTo({0, 0, 0}, {0, 0, -2}), {0, 0, -1});
    EXPECT_EQ(MathHelper::DirectionTo({2, 3, 4}, {2, 3, 4}), glm::vec3(0));
}

TEST(MathHelperTest, DirectionHelpersInTheXYPlane) {
    // True turns the direction clockwise and false counter-clockwise. Unlike the rotation below,
    // both drop the z of 7.
    EXPECT_EQ(MathHelper::PerpendicularVector2D({1, 0, 7}, true), glm::vec3(0, -1, 0));
    EXPECT_EQ(MathHelper::PerpendicularVector2D({1, 0, 7}, false), glm::vec3(0, 1, 0));
    // Positive degrees turn +x toward +y; z is kept.
    expectNear(MathHelper::RotateDirectionByAngle({1, 0, 2}, 90), {0, 1, 2});
    expectNear(MathHelper::RotateDirectionByAngle({0, 2, 0}, -90), {2, 0, 0});
}

TEST(MathHelperTest, LookAt2DPointsPlusYAwayFromTheTarget) {
    const glm::vec3 from(1, 2, 0);
    // The last target differs in z as well, to show that only x and y count.
    const std::vector<glm::vec3> targets = {{1, 1, 0}, {3, 2, 0}, {0, 5, 0}, {-4, -1, 3}};
    for (const glm::vec3& target : targets) {
        SCOPED_TRACE(target.x);
        const glm::vec3 away = glm::normalize(glm::vec3(from.x - target.x, from.y - target.y, 0));
        expectNear(MathHelper::LookAt2D(from, target) * glm::vec3(0, 1, 0), away);
    }
    // A target straight below needs no turn, since +y already points away from it; the identity is
    // written with w first.
    expectSameRotation(MathHelper::LookAt2D(from, {1, 1, 0}), glm::quat(1, 0, 0, 0));
}

TEST(MathHelperTest, AnglesOnCirclesAreRadiansInTheirPlane) {
    // The angle is that of the second point as seen from the first: (0, 1) lies at (-1, 0) from
    // (1, 1), which is half a turn.
    EXPECT_FLOAT_EQ(MathHelper::AngleOnCircle({1, 1}, {1, 2}), kPi / 2);
    EXPECT_FLOAT_EQ(MathHelper::AngleOnCircle({1, 1}, {0, 1}), kPi);
    // y is ignored; z plays the part of y.
    EXPECT_FLOAT_EQ(MathHelper::AngleOnCircle3D({0, 5, 0}, {0, -3, 1}), kPi / 2);
}

TEST(MathHelperTest, PointsOnCircles) {
    const glm::vec3 c(1, 2, 3);
    // The results are computed while the table is built, before the loop runs. In the scaled
    // MoveInCircle row the angle is pi/2 plus pi times 0.5, which is pi, so the point lies 2 to
    // the left of the centre: x is 1 - 2 = -1.
    struct Case {
        const char* name;
        glm::vec3 actual, expected;
    } cases[] = {
        {"PointOnCircle: unit radius, z 0", MathHelper::PointOnCircle(c, kPi), {0, 2, 0}},
        {"PointOnCircle3D: x-z plane, y 0", MathHelper::PointOnCircle3D(c, kPi / 2), {1, 0, 4}},
        {"MoveInCircleByAngle3D adds the angles",
         MathHelper::MoveInCircleByAngle3D(c, kPi / 4, kPi / 4),
         {1, 0, 4}},
        {"MoveInCircle counter-clockwise, z 0",
         MathHelper::MoveInCircle(c, 2, 0, kPi / 2, false, 1),
         {1, 4, 0}},
        {"MoveInCircle clockwise", MathHelper::MoveInCircle(c, 2, 0, kPi / 2, true, 1), {1, 0, 0}},
        {"MoveInCircle scales by the frame's delta",
         MathHelper::MoveInCircle(c, 2, kPi / 2, kPi, false, 0.5f),
         {-1, 2, 0}},
        {"RotateByAngle drops length and y",
         MathHelper::RotateByAngle({3, 5, 0}, kPi / 2),
         {0, 0, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        expectNear(k.actual, k.expected);
    }
}

TEST(MathHelperTest, GetClosestTransformKeepsTheEarlierOnTiesAndExcludesMaxDistance) {
    engine::Scene scene;
    // The scene owns the transforms, so the returned pointers hold only as long as it does.
    auto at = [&](glm::vec3 p) {
        engine::Transform& t = scene.createObject("o").transform();
        t.setPosition(p);
        return &t;
    };
    engine::Transform* far = at({5, 0, 0});
    engine::Transform* tieA = at({0, 2, 0});
    engine::Transform* tieB = at({0, -2, 0});
    engine::Transform* edge = at({1, 0, 0});
    // Both ties are at distance 2 and the farther object comes first, so the answer depends
    // neither on taking the first entry nor on taking the last. A limit of exactly 2 rules both
    // ties out.
    const std::vector<engine::Transform*> objects = {far, tieA, tieB};
    EXPECT_EQ(MathHelper::GetClosest({0, 0, 0}, objects, 10), tieA);
    EXPECT_EQ(MathHelper::GetClosest({0, 0, 0}, objects, 2), nullptr);
    const std::vector<engine::Transform*> withEdge = {far, edge};
    EXPECT_EQ(MathHelper::GetClosest({0, 0, 0}, withEdge, 1), nullptr);
    EXPECT_EQ(MathHelper::GetClosest({0, 0, 0}, withEdge, 1.001f), edge);
    EXPECT_EQ(MathHelper::GetClosest({0, 0, 0}, {}, 10), nullptr);
}

TEST(MathHelperTest, GetClosestPointKeepsTheEarlierOnTiesAndEmptyGivesMinusInfinity) {
    // From the origin the distances are 5, 2 and 2, so the first of the two equal points wins.
    // From (4, 0, 0) the first point is only 1 away.
    const std::vector<glm::vec3> points = {{5, 0, 0}, {0, 0, 2}, {0, 0, -2}};
    EXPECT_EQ(MathHelper::GetClosest({0, 0, 0}, points), glm::vec3(0, 0, 2));
    EXPECT_EQ(MathHelper::GetClosest({4, 0, 0}, points), glm::vec3(5, 0, 0));
    EXPECT_EQ(MathHelper::GetClosest({0, 0, 0}, std::span<const glm::vec3>{}),
              glm::vec3(-std::numeric_limits<float>::infinity()));
}

} // namespace
