/*
 * Runs an animator inside a scene on hand-fed frame times and compares its pose with what the
 * clip's function gives at that moment. The moving clips return their own time as a coordinate, so
 * a position reads directly as clip time. A test sets the "State" parameter, which picks the clip,
 * runs frames, then reads the pose. The tests of stepped clips also read how long the scene may
 * wait before its next frame.
 */
#include "engine/render/Animator.hpp"

#include "engine/core/Scene.hpp"
#include "engine/time/PoseSteps.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

// State 1 moves up by its time (looping every second); state 2 moves right by its time and
// holds at 0.5 s.
AnimatorController controller(float blend) {
    AnimatorController c;
    c.setBlendTime(blend);
    // The fields are the pose at a clip time, the clip's length in seconds and whether it loops; a
    // pose rate and a list of step times may follow. No state 0 is added, so a fresh animator has
    // nothing to play.
    c.addState(1, {[](float t) { return Pose{{0, t, 0}}; }, 1.0f, true});
    c.addState(2, {[](float t) { return Pose{{t, 0, 0}}; }, 0.5f, false});
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    // Without a blend time the pose after a change of state is the new clip's alone, so tests can
    // compare plain numbers.
    Animator& make(float blend = 0.0f) {
        Animator& a = scene.createObject("figure").addComponent<Animator>();
        a.setController(controller(blend));
        return a;
    }
    void advance(float seconds) {
        // Rounded, since a float quotient just under a whole number would lose a frame if cut off:
        // 0.3 s makes 6 frames of 0.05 s.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.05f)); ++i)
            scene.frame(0.05f);
    }
    Scene scene;
};

TEST_F(AnimatorTest, ParameterPicksTheStateAndRestartsItsClip) {
    Animator& a = make();
    EXPECT_EQ(a.getInteger("State"), 0);
    EXPECT_EQ(a.pose().position, glm::vec3(0.0f)) << "a value without a state rests";
    a.setInteger("State", 1);
    advance(0.3f);
    EXPECT_NEAR(a.pose().position.y, 0.3f, 1e-4f);
    // The clip time reaches 1.3 s, which wraps to 0.3 s in a clip one second long.
    advance(1.0f);
    EXPECT_NEAR(a.pose().position.y, 0.3f, 1e-4f) << "looping clip wraps";

    a.setInteger("State", 1);
    advance(0.1f);
    EXPECT_NEAR(a.pose().position.y, 0.4f, 1e-4f) << "the same value does not restart";

    a.setInteger("State", 2);
    advance(0.2f);
    EXPECT_NEAR(a.pose().position.x, 0.2f, 1e-4f);
    // Exactly zero: with no blend, nothing may remain of state 1's y, which stood at 0.4.
    EXPECT_EQ(a.pose().position.y, 0.0f);
    advance(1.0f);
    EXPECT_NEAR(a.pose().position.x, 0.5f, 1e-4f) << "a clip played once holds its end";
}

TEST_F(AnimatorTest, OtherParametersDoNotChangeTheState) {
    Animator& a = make();
    a.setInteger("Speed", 2);
    EXPECT_EQ(a.getInteger("Speed"), 2);
    EXPECT_EQ(a.getInteger("State"), 0);
    EXPECT_EQ(a.pose().position, glm::vec3(0.0f));
}

TEST_F(AnimatorTest, ChangeOfStateBlendsFromTheOldPose) {
    Animator& a = make(0.2f);
    a.setInteger("State", 2);
    advance(0.6f); // at rest in the end pose x = 0.5
    a.setInteger("State", 1);
    EXPECT_NEAR(a.pose().position.x, 0.5f, 1e-4f) << "no jump on the change";
    // Half of the 0.2 s blend has passed, so x is half of the old 0.5 and y is half of the new
    // clip's 0.1.
    advance(0.1f);
    EXPECT_NEAR(a.pose().position.x, 0.25f, 1e-4f);
    EXPECT_NEAR(a.pose().position.y, 0.05f, 1e-4f);
    advance(0.2f);
    EXPECT_NEAR(a.pose().position.x, 0.0f, 1e-4f);
}

// A clip sampled at 10 poses a second steps its pose every 0.1 s and asks for frames only then.
TEST_F(AnimatorTest, SampledClipStepsItsPoseAndSleepsBetweenSteps) {
    AnimatorController c;
    c.setBlendTime(0.0f);
    c.addState(1, {[](float t) { return Pose{{0, t, 0}}; }, 1.0f, true, 10.0f});
    c.addState(2, {[](float t) { return Pose{{t, 0, 0}}; }, 0.5f, false});
    Animator& a = scene.createObject("figure").addComponent<Animator>();
    a.setController(std::move(c));
    a.setInteger("State", 1);
    struct Step {
        float dt;
        float y;
        double idle;
    };
    // The clip time runs 0.05, 0.09, 0.10, 0.22 s. The pose is that of the last tenth reached, and
    // the wait is what is left to the next one: at 0.22 s the pose is 0.2 and 0.08 s remain.
    const Step steps[] = {
        {0.05f, 0.0f, 0.05}, {0.04f, 0.0f, 0.01}, {0.01f, 0.1f, 0.1}, {0.12f, 0.2f, 0.08}};
    for (const Step& s : steps) {
        scene.frame(s.dt);
        EXPECT_NEAR(a.pose().position.y, s.y, 1e-5f);
        EXPECT_NEAR(scene.secondsUntilNextFrame(), s.idle, 1e-4);
    }
    // The 0.08 s left to the next step take 0.16 s at half speed. The frame of zero length works
    // out the wait again without moving the clip.
    scene.time().timeScale = 0.5f;
    scene.frame(0.0f);
    EXPECT_NEAR(scene.secondsUntilNextFrame(), 0.16, 1e-4) << "game time runs at half speed";
    a.setInteger("State", 2);
    // At half speed this is 0.6 s of clip time, past the clip's end at 0.5 s.
    scene.frame(1.2f);
    EXPECT_EQ(scene.secondsUntilNextFrame(), std::numeric_limits<double>::infinity())
        << "a clip held at its end asks for no frames";
}

// A clip played once whose length is not a whole number of steps still ends on its last pose.
TEST_F(AnimatorTest, SampledClipPlayedOnceHoldsItsEndPose) {
    AnimatorController c;
    c.setBlendTime(0.0f);
    // Steps fall at 0, 0.1 and 0.2 s, and the end at 0.25 s lies between two steps. Holding the
    // last step would leave x at 0.2.
    c.addState(1, {[](float t) { return Pose{{t, 0, 0}}; }, 0.25f, false, 10.0f});
    Animator& a = scene.createObject("figure").addComponent<Animator>();
    a.setController(std::move(c));
    a.setInteger("State", 1);
    advance(0.2f);
    EXPECT_NEAR(a.pose().position.x, 0.2f, 1e-5f) << "stepped while it plays";
    advance(0.1f);
    EXPECT_NEAR(a.pose().position.x, 0.25f, 1e-5f);
}

// A clip with listed steps shows the pose of the last step passed, in every round of a loop,
// and sleeps until the next one; played once, it holds its end after its last step.
TEST_F(AnimatorTest, ListedStepsStepThePoseThereAndSleepBetween) {
    AnimatorController c;
    c.setBlendTime(0.0f);
    c.addState(1, {[](float t) { return Pose{{0, t, 0}}; }, 1.0f, true, 0.0f, {0.0f, 0.1f, 0.4f}});
    c.addState(2, {[](float t) { return Pose{{0, t, 0}}; }, 0.5f, false, 0.0f, {0.0f, 0.2f}});
    Animator& a = scene.createObject("figure").addComponent<Animator>();
    a.setController(std::move(c));
    struct Step {
        int state;
        float dt;
        float y;
        double idle;
    };
    // In state 1 the clip time runs 0.05, 0.1, 0.4, 1.05 and 1.15 s. At 0.4 s no listed step is
    // left, so the wait of 0.6 s runs to the start of the next round. State 2 starts afresh: 0.3,
    // 0.45, then 0.55 s, past its end at 0.5 s.
    const Step steps[] = {
        {1, 0.05f, 0.0f, 0.05}, {1, 0.05f, 0.1f, 0.3},
        {1, 0.3f, 0.4f, 0.6},   {1, 0.65f, 0.0f, 0.05},
        {1, 0.1f, 0.1f, 0.25},  {2, 0.3f, 0.2f, 0.2},
        {2, 0.15f, 0.2f, 0.05}, {2, 0.1f, 0.5f, std::numeric_limits<double>::infinity()}};
    for (const Step& s : steps) {
        // Setting the same value again does not restart the clip, so the time adds up over the
        // rows of one state.
        a.setInteger("State", s.state);
        scene.frame(s.dt);
        SCOPED_TRACE(a.stateTime());
        EXPECT_NEAR(a.pose().position.y, s.y, 1e-4f);
        // Infinity needs an exact comparison: the difference of two infinities is not a number,
        // and a near check would fail on it.
        if (std::isinf(s.idle)) {
            EXPECT_EQ(scene.secondsUntilNextFrame(), s.idle);
        } else {
            // The frame for the step comes at the pose grid's first tick from it.
            EXPECT_NEAR(scene.secondsUntilNextFrame(), secondsToPoseGrid(scene.time().time, s.idle),
                        1e-4);
            EXPECT_LT(scene.secondsUntilNextFrame(), s.idle + 1.0 / kPoseGridRate);
        }
    }
}

TEST_F(AnimatorTest, OffsetMatrixAppliesScaleThenRotationThenMove) {
    // The point (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0), then
    // moved to (1, 2, 0). Moving before turning would give (0, 3, 0) instead.
    Animator& a = scene.createObject("o").addComponent<Animator>();
    AnimatorController c;
    c.setBlendTime(0.0f);
    c.addState(0, {[](float) { return Pose{{1, 0, 0}, {0, 0, 90}, {2, 2, 2}}; }, 1.0f, true});
    // State 0 is what an unset parameter picks, so the pose is there without setting a state or
    // running a frame.
    a.setController(c);
    const glm::vec4 p = a.offsetMatrix() * glm::vec4(1, 0, 0, 1);
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
}

} // namespace
