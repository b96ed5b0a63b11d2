/*
 * Runs tweens and delayed calls through whole scene frames of a fixed length and checks what they
 * leave behind: the object's transform, the values handed to setters, the callbacks run and the
 * manager's counts. The tests never update the manager themselves; time reaches it through
 * scene.frame(), so frame counts stand for seconds. The later tests cover the time until the next
 * change and the shared steps of tweens with a step rate.
 */
#include "engine/tween/TweenManager.hpp"
#include "engine/core/Scene.hpp"
#include "engine/tween/AnimationCurve.hpp"
#include "engine/tween/Ease.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <set>

using namespace engine;

namespace {

constexpr float kDt = 0.1f;

class TweenManagerTest : public ::testing::Test {
protected:
    Scene scene;
    // The scene must stay declared above these two references, since members are initialised in
    // order and both are taken from it.
    SceneObject& object = scene.createObject("o");
    TweenManager& tweens = scene.tweens();
    // With kDt at 0.1 s, frames(10) is one second of scene time.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.frame(kDt);
    }
};

TEST_F(TweenManagerTest, MovesWithDefaultOutQuadAndLandsExactlyOnTheEnd) {
    bool completed = false;
    tweens.moveTo(object, {10, 0, 0}, 1.0f).onComplete([&] { completed = true; });
    frames(1); // the frame it was made in does not count
    // One frame is a tenth of the way, where out-quad gives 0.19, so x is 1.9.
    EXPECT_FLOAT_EQ(object.transform().position().x, 10.0f * easeOutQuad(0.1f));
    frames(4);
    // Compared loosely because five float steps of 0.1 need not add up to exactly 0.5.
    EXPECT_NEAR(object.transform().position().x, 10.0f * easeOutQuad(0.5f), 1e-4f);
    EXPECT_FALSE(completed);
    frames(5);
    // Rounding in the summed time must not show at the end: x is the target itself, not the easing
    // of a time close to 1.
    EXPECT_FLOAT_EQ(object.transform().position().x, 10.0f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenManagerTest, ASteppedTweenMovesOnlyOnItsStepsAndSleepsBetween) {
    constexpr float kFrame = 1.0f / 60.0f;
    // Ten steps a second at 60 frames a second means a new pose on every sixth frame.
    tweens.moveTo(object, {10, 0, 0}, 1.0f).setEase(easeLinear).setStepRate(10.0f);
    const auto run = [&](int n) {
        for (int i = 0; i < n; ++i)
            scene.frame(kFrame);
    };
    run(5); // 0.083 s: before the first step
    EXPECT_FLOAT_EQ(object.transform().position().x, 0.0f);
    // Five frames of 1/60 s leave about 0.0167 s until the step at 0.1 s, and the scene may wait
    // that long without drawing.
    EXPECT_NEAR(scene.secondsUntilNextFrame(), 0.1 - 5.0 * kFrame, 1e-4);
    run(1); // 0.1 s
    EXPECT_NEAR(object.transform().position().x, 1.0f, 1e-4f);
    run(5);
    EXPECT_NEAR(object.transform().position().x, 1.0f, 1e-4f) << "held between steps";
    // This makes 61 frames, about 1.017 s, just past the tween's one second.
    run(50); // past the end: on the last pose exactly
    EXPECT_FLOAT_EQ(object.transform().position().x, 10.0f);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenManagerTest, TweensOfOneTransformRunSideBySide) {
    object.transform().setPosition({1, 2, 3});
    tweens.moveYTo(object, 5.0f, 0.2f).setEase(easeLinear);
    tweens.moveZTo(object, -1.0f, 0.4f).setEase(easeLinear);
    tweens.scaleTo(object, glm::vec3(0.5f), 0.2f);
    // After 0.2 s the y and scale tweens are done, while z is half-way from 3 to -1, at 1. x has
    // to keep its 1, so each single-axis move may write its own component only.
    frames(2);
    EXPECT_FLOAT_EQ(object.transform().position().y, 5.0f);
    EXPECT_NEAR(object.transform().position().z, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(object.transform().position().x, 1.0f);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.5f);
    frames(2);
    EXPECT_FLOAT_EQ(object.transform().position().z, -1.0f);
}

TEST_F(TweenManagerTest, RotatesTheShortestWay) {
    object.transform().setEulerAngles({0, 0, 350});
    tweens.rotateTo(object, {0, 0, 10}, 0.2f).setEase(easeLinear);
    frames(1);
    // Half-way from 350 to 10 across 0, not back through 180.
    const float z = object.transform().eulerAngles().z;
    // An angle just below zero can read as 359.999, so values from 180 up are shifted down by 360
    // before the comparison.
    EXPECT_NEAR(z < 180.0f ? z : z - 360.0f, 0.0f, 1e-3f);
}

TEST_F(TweenManagerTest, CurveReplacesTheEasing) {
    // The curve reaches 1 at half time and stays there, so at 0.6 s the value is already the full
    // 2. Out-quad would give 0.84 of the way, 1.68.
    const AnimationCurve stepUp({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
    float value = -1.0f;
    tweens.floatTo(object, 0.0f, 2.0f, 1.0f, [&](float v) { value = v; }).setCurve(stepUp);
    frames(6);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(TweenManagerTest, KillAllStopsWithoutCompleting) {
    bool completed = false;
    tweens.moveTo(object, {10, 0, 0}, 1.0f).onComplete([&] { completed = true; });
    tweens.delayedCall(&object, 0.5f, [&] { completed = true; });
    frames(2);
    tweens.killAll(object);
    const float x = object.transform().position().x;
    // Two more seconds pass both the call's 0.5 s and the tween's 1 s, so a survivor of either
    // kind would set the shared flag or move x.
    frames(20);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(object.transform().position().x, x);
}

TEST_F(TweenManagerTest, DestroyedTargetDropsItsTweensAndCalls) {
    bool called = false;
    SceneObject& doomed = scene.createObject("doomed");
    tweens.moveTo(doomed, {1, 1, 1}, 1.0f);
    tweens.delayedCall(&doomed, 0.3f, [&] { called = true; });
    scene.destroy(doomed);
    // One second is well past the call's 0.3 s, and the frames would also run the move on the
    // destroyed object had it not been dropped.
    frames(10);
    EXPECT_FALSE(called);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenManagerTest, UnscaledDelayedCallRunsWhileTimeIsFrozen) {
    int scaled = 0, unscaled = 0;
    tweens.delayedCall(nullptr, 0.3f, [&] { ++scaled; });
    tweens.delayedCall(
        nullptr, 0.3f, [&] { ++unscaled; }, true);
    // Set after both calls were made, so the scale has to be applied as time passes and not fixed
    // when a call is scheduled.
    scene.time().timeScale = 0.0f;
    frames(2);
    EXPECT_EQ(unscaled, 0);
    frames(1);
    EXPECT_EQ(unscaled, 1) << "0.3 s of unscaled time after three frames of 0.1 s";
    EXPECT_EQ(scaled, 0);
}

TEST_F(TweenManagerTest, CompletionCallbackMayStartTheNextTween) {
    // The callback adds a tween while the manager is still handling the one that ended, so the
    // manager must cope with its list changing at that point.
    tweens.moveXTo(object, 1.0f, 0.1f).setEase(easeLinear).onComplete([&] {
        tweens.moveXTo(object, 3.0f, 0.1f).setEase(easeLinear);
    });
    frames(1);
    // The follow-up tween must not advance in the frame that made it, or x would already be beyond
    // 1 here.
    EXPECT_FLOAT_EQ(object.transform().position().x, 1.0f);
    frames(2);
    EXPECT_FLOAT_EQ(object.transform().position().x, 3.0f);
}

TEST_F(TweenManagerTest, NewerTweenOfAPropertyWinsEvenInAFreedLowerSlot) {
    float angle = 0.0f;
    const auto set = [&](float v) { angle = v; };
    // The short tween takes the first slot and frees it; the long old one holds the second.
    tweens.floatTo(object, 0.0f, 1.0f, 0.1f, [](float) {});
    tweens.floatTo(object, 0.0f, 10.0f, 10.0f, set).setEase(easeLinear);
    frames(2);
    // The newer tween lands in the freed first slot and must still be applied last.
    tweens.floatTo(object, 100.0f, 200.0f, 1.0f, set).setEase(easeLinear);
    frames(1);
    // Both tweens write angle in this frame: the old one about 0.3, the newer one 100 + 100 * 0.1
    // = 110. Applying them in slot order would leave 0.3.
    EXPECT_NEAR(angle, 110.0f, 1e-3f);
    frames(9);
    EXPECT_FLOAT_EQ(angle, 200.0f);
    // Thirteen frames into its ten seconds, the old tween writes about 1.3.
    frames(1);
    EXPECT_LT(angle, 200.0f) << "the old tween runs on alone once the newer one has ended";
}

TEST_F(TweenManagerTest, CountsFollowKillsCompletionsAndDestruction) {
    SceneObject& other = scene.createObject("other");
    TweenRef move = tweens.moveTo(object, {1, 0, 0}, 1.0f);
    // 0.15 s outlasts the single frame below, so the call is still pending when the tween is
    // killed and the object destroyed.
    tweens.delayedCall(&object, 0.15f, [] {});
    tweens.scaleTo(other, glm::vec3(2.0f), 0.1f);
    // Delayed calls count as active along with the two tweens.
    EXPECT_EQ(tweens.activeCount(), 3u);
    EXPECT_EQ(tweens.activeCount(object), 2u);
    frames(1);
    EXPECT_EQ(tweens.activeCount(other), 0u) << "completed";
    move.kill();
    EXPECT_FALSE(move.isActive());
    EXPECT_EQ(tweens.activeCount(object), 1u);
    // The counts must drop at once, with no frame run in between.
    scene.destroyImmediate(object);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

// One row of the table below: tween starts a five-second move, and a delay of 0 means that no call
// is scheduled. The expected wait is in real seconds, after the time scale.
struct DueCase {
    const char* name;
    bool tween;
    float delay;
    bool unscaled;
    float timeScale;
    double expected;
};

TEST_F(TweenManagerTest, SecondsUntilDueNamesTheNextChange) {
    // Infinity stands for no change ahead, whether nothing is pending or the only call waits on
    // frozen time.
    const double never = std::numeric_limits<double>::infinity();
    const DueCase cases[] = {
        {"nothing pending", false, 0.0f, false, 1.0f, never},
        {"a running tween", true, 0.0f, false, 1.0f, 0.0},
        {"a delayed call", false, 2.0f, false, 1.0f, 2.0},
        {"a call at half speed", false, 2.0f, false, 0.5f, 4.0},
        {"a call on frozen time", false, 2.0f, false, 0.0f, never},
        {"an unscaled call on frozen time", false, 2.0f, true, 0.0f, 2.0},
    };
    for (const DueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each row keeps tweens and time scale from leaking into the next.
        Scene s;
        SceneObject& o = s.createObject("o");
        if (c.tween)
            s.tweens().moveTo(o, {1, 0, 0}, 5.0f);
        if (c.delay > 0.0f)
            s.tweens().delayedCall(
                &o, c.delay, [] {}, c.unscaled);
        s.time().timeScale = c.timeScale;
        // A running tween gives 0 because it changes on the very next frame. A 2 s call at half
        // speed needs 2 / 0.5 = 4 real seconds.
        EXPECT_DOUBLE_EQ(s.tweens().secondsUntilDue(s.time()), c.expected);
    }
}

} // namespace

// Stepped tweens started at different frames still show their poses in the same frames: at
// one rate, or at a rate that divides the other's, a screen with both draws no extra frames.
TEST(SteppedTweensTest, StepInTheSameFramesWhenTheyStarted) {
    constexpr float kFrame = 1.0f / 60.0f;
    Scene scene;
    SceneObject* objects[] = {&scene.createObject("from frame 0, 30 a second"),
                              &scene.createObject("from frame 3, 15 a second"),
                              &scene.createObject("from frame 7, 30 a second")};
    const struct {
        int startFrame;
        float rate;
    } starts[] = {{0, 30.0f}, {3, 15.0f}, {7, 30.0f}};
    // For each object, the frames in which its position changed.
    std::set<int> steps[3];
    glm::vec3 last[3]{};
    // Two seconds of frames, well within the ten-second tweens, so none of them ends and stops
    // moving during the run.
    for (int frame = 0; frame < 120; ++frame) {
        for (int i = 0; i < 3; ++i)
            if (frame == starts[i].startFrame)
                scene.tweens()
                    .moveTo(*objects[i], {100, 0, 0}, 10.0f)
                    .setEase(easeLinear)
                    .setStepRate(starts[i].rate);
        scene.frame(kFrame);
        for (int i = 0; i < 3; ++i) {
            const glm::vec3 now = objects[i]->transform().position();
            // The linear ease moves the object on every step, so a changed position marks exactly
            // the frames that show a new pose.
            if (now != last[i])
                steps[i].insert(frame);
            last[i] = now;
        }
    }
    EXPECT_NEAR(static_cast<double>(steps[0].size()), 60.0, 1.0);
    // Started at frame 3, this one has 117 frames left, or 1.95 s, which at 15 steps a second is
    // about 29.
    EXPECT_NEAR(static_cast<double>(steps[1].size()), 29.0, 1.0);
    // The first object steps at the highest rate, so its frames serve as the reference: the others
    // may only move in frames where it moves too.
    for (int i = 1; i < 3; ++i) {
        SCOPED_TRACE(objects[i]->name());
        for (const int frame : steps[i])
            EXPECT_TRUE(steps[0].contains(frame)) << "a pose at frame " << frame;
    }
}
