/*
 * Checks in which frame a routine resumes, and what ends it. A routine is a coroutine handed to
 * startRoutine() of a component; it runs to its first wait at once and goes on from inside
 * scene.frame(). The tests step the scene and have the routines write counters or frame numbers
 * into the test's own variables. Those are held by reference, so they must outlive the routine.
 */
#include "engine/core/Component.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/InputSystem.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

using namespace engine;

namespace {

// At this step 0.1 s is 6 frames, 0.15 s is 9 and 0.5 s is 30; the expected frame numbers follow
// from that.
constexpr float kDt = 1.0f / 60.0f;

struct Host : Component {};

class RoutineTest : public ::testing::Test {
protected:
    Scene scene;
    Host& host = scene.createObject("host").addComponent<Host>();
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.frame(kDt);
    }
};

Routine stepsOnFrames(std::vector<std::int64_t>& out, const Time& time) {
    out.push_back(time.frameCount);
    co_await nextFrame();
    out.push_back(time.frameCount);
    // Counted from the resumption in frame 1, so 9 frames later is frame 10.
    co_await seconds(0.15);
    out.push_back(time.frameCount);
}

TEST_F(RoutineTest, FirstStepIsEagerAndWaitsAreFrameExact) {
    std::vector<std::int64_t> frames_;
    auto h = host.startRoutine(stepsOnFrames(frames_, scene.time()));
    ASSERT_EQ(frames_, (std::vector<std::int64_t>{0}));
    frames(1);
    EXPECT_EQ(frames_, (std::vector<std::int64_t>{0, 1}));
    // Now at frame 9, with 8/60 = 0.133 s of the wait gone.
    frames(8);
    EXPECT_EQ(frames_.size(), 2u) << "0.15 s at 60 fps must not resume after 8 frames";
    frames(1);
    EXPECT_EQ(frames_, (std::vector<std::int64_t>{0, 1, 10}));
    EXPECT_FALSE(h.isRunning());
}

Routine waitScaledAndUnscaled(int& scaled, int& unscaled, bool useUnscaled) {
    if (useUnscaled) {
        co_await unscaledSeconds(0.5);
        ++unscaled;
    } else {
        co_await seconds(0.5);
        ++scaled;
    }
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeOnly) {
    int scaled = 0, unscaled = 0;
    host.startRoutine(waitScaledAndUnscaled(scaled, unscaled, false));
    host.startRoutine(waitScaledAndUnscaled(scaled, unscaled, true));
    scene.time().timeScale = 0.0f;
    // One second of unscaled time, twice what the unscaled wait needs, while game time stands
    // still.
    frames(60);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    scene.time().timeScale = 1.0f;
    // 30 frames make up 0.5 s; the extra one leaves room for rounding.
    frames(31);
    EXPECT_EQ(scaled, 1);
}

Routine child(int& marks) {
    co_await seconds(0.1);
    ++marks;
}

Routine parentWaits(Host& h, int& marks, std::int64_t& resumedAt, const Time& t) {
    RoutineHandle c = h.startRoutine(child(marks));
    co_await c;
    resumedAt = t.frameCount;
    // Takes the routine itself, not a handle to one already started. Its 0.1 s begin in frame 6,
    // where the first wait ended, so it ends in frame 12.
    co_await child(marks); // nested routine
    resumedAt = t.frameCount;
}

TEST_F(RoutineTest, WaitsForAnotherRoutineAndNestedRoutines) {
    int marks = 0;
    std::int64_t resumedAt = -1;
    auto h = host.startRoutine(parentWaits(host, marks, resumedAt, scene.time()));
    frames(6);
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(resumedAt, 6) << "a waiter resumes in the frame its routine ends";
    frames(6);
    EXPECT_EQ(marks, 2);
    EXPECT_EQ(resumedAt, 12);
    EXPECT_FALSE(h.isRunning());
}

Routine fixedWaiter(std::int64_t& fixedAt, const Time& t) {
    co_await nextFixedStep();
    fixedAt = t.fixedStepCount;
}

TEST_F(RoutineTest, NextFixedStepResumesAfterPhysicsStep) {
    std::int64_t fixedAt = -1;
    host.startRoutine(fixedWaiter(fixedAt, scene.time()));
    frames(1); // 16.7 ms: no 20 ms step yet
    EXPECT_EQ(fixedAt, -1);
    // 33.3 ms have passed, enough for one 20 ms step but not for two.
    frames(1);
    EXPECT_EQ(fixedAt, 1);
}

// Does not finish by itself, so the count goes up once for each resumption.
Routine onInput(int& resumed) {
    for (;;) {
        co_await nextInput();
        ++resumed;
    }
}

struct InputCase {
    const char* name;
    std::function<void(InputSystem&)> bring;
};

TEST_F(RoutineTest, NextInputResumesOnlyInFramesThatBringInputAndLetsTheSceneSleep) {
    const InputCase cases[] = {
        {"the mouse moves",
         [](InputSystem& i) {
             i.mouse().setPosition({10, 20});
         }},
        {"the mouse button goes down", [](InputSystem& i) { i.mouse().setButton(true); }},
        {"a finger touches", [](InputSystem& i) { i.touchscreen().setPrimaryTouch(true); }},
        {"a finger moves",
         [](InputSystem& i) {
             i.touchscreen().setPrimaryTouchPosition({3, 4});
         }},
        {"a key goes down", [](InputSystem& i) { i.keyboard().setKey(Key::Escape, true); }},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A scene per case, so a button or key left down by one case cannot count in the next.
        Scene s;
        Host& h = s.createObject("host").addComponent<Host>();
        int resumed = 0;
        h.startRoutine(onInput(resumed));
        for (int i = 0; i < 3; ++i)
            s.frame(kDt);
        EXPECT_EQ(resumed, 0);
        // A routine that waits for input asks for no frame, so the scene can sleep until some
        // arrives.
        EXPECT_EQ(s.secondsUntilNextFrame(), std::numeric_limits<double>::infinity());
        c.bring(s.input());
        s.frame(kDt);
        EXPECT_EQ(resumed, 1);
        s.frame(kDt);
        EXPECT_EQ(resumed, 1) << "a button held down or a pointer left still brings nothing";
    }
}

Routine forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await nextFrame();
    }
}

// The counter tells how far it got: 1 means that it ran on past the destroy call but was not
// resumed in a later frame.
Routine destroysItsOwnObject(Scene& scene, SceneObject& self, int& after) {
    co_await nextFrame();
    scene.destroyImmediate(self); // deferred: the routine is still running
    ++after;
    co_await nextFrame();
    ++after; // never reached: the object is gone at the end of the frame
}

TEST_F(RoutineTest, StopByHandleAndByDestructionOfTheOwner) {
    int ticks = 0;
    auto h = host.startRoutine(forever(ticks));
    frames(3);
    h.stop();
    frames(3);
    // One tick at the start and one in each of three frames; the three frames after stop() add
    // none.
    EXPECT_EQ(ticks, 4);

    SceneObject& o = scene.createObject("self-destroying");
    Host& own = o.addComponent<Host>();
    int after = 0;
    auto d = own.startRoutine(destroysItsOwnObject(scene, o, after));
    // Taken now, because the reference to the object must not be used once the frames have
    // destroyed it.
    const auto id = o.id();
    frames(3);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(scene.isAlive(id));
    EXPECT_FALSE(d.isRunning());
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndInactiveObjectsStartNone) {
    int ticks = 0;
    auto h = host.startRoutine(forever(ticks));
    host.object().setActive(false);
    EXPECT_FALSE(h.isRunning());
    auto none = host.startRoutine(forever(ticks));
    EXPECT_TRUE(none.empty());
    // The one tick is the first routine's eager start; the refused routine never ran its body.
    EXPECT_EQ(ticks, 1);
}

} // namespace
