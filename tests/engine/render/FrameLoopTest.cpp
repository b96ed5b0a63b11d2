/*
 * Steps a frame loop over a small scene and checks which frames it draws and how long it says it
 * may sleep. Every step runs the scene's logic, while a picture is drawn only when something in it
 * has changed. The fixture's loop runs on a virtual clock and a null backend, so frames can be
 * counted without a window. Later tests use a clock that asks the loop for its idle time and lets
 * that much pass, which closes the circle between sleeping and drawing.
 */
#include "engine/render/FrameLoop.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/NullRenderBackend.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/PoseSteps.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenManager.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace engine;

namespace {

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& camera = scene.createObject("camera");
        camera.transform().setPosition({0, 0, -10});
        camera.addComponent<Camera>();
        tile = &scene.createObject("tile");
        tile->addComponent<MeshRenderer>();
    }
    // Counts the steps that drew, as told by the loop's return value. The screen size stays the
    // same by default, since a new size is itself a reason to draw.
    int drawnIn(int frames, glm::ivec2 screen = {540, 960}) {
        int drawn = 0;
        for (int i = 0; i < frames; ++i)
            drawn += loop.step(screen) ? 1 : 0;
        return drawn;
    }
    Scene scene;
    // Made by the scene in SetUp; this is a plain pointer to it that deletes nothing.
    SceneObject* tile = nullptr;
    VirtualClock clock;
    SceneRenderer renderer{nullptr};
    NullRenderBackend backend;
    // Declared last, because members are built in order of declaration and the loop is given the
    // four above; it is also destroyed before them.
    FrameLoop loop{scene, clock, renderer, backend};
};

TEST_F(FrameLoopTest, StillSceneIsDrawnOnceWhileTheLogicKeepsRunning) {
    // The first step has no earlier picture to match, so it draws; the other nine find nothing
    // changed.
    EXPECT_EQ(drawnIn(10), 1);
    EXPECT_EQ(loop.framesRun(), 10);
    EXPECT_EQ(scene.time().frameCount, 10);
    EXPECT_EQ(backend.frames(), 1);
}

TEST_F(FrameLoopTest, ChangesAndInvalidationDraw) {
    // Uses up the first draw, so that each count below shows one change alone: drawn in the first
    // of three frames, unchanged in the other two.
    drawnIn(1);
    tile->transform().translate({0.1f, 0, 0});
    EXPECT_EQ(drawnIn(3), 1);
    tile->getComponent<MeshRenderer>()->material().color = {1, 0, 0, 1};
    EXPECT_EQ(drawnIn(3), 1);
    loop.invalidate();
    EXPECT_EQ(drawnIn(3), 1);
    EXPECT_EQ(drawnIn(1, {600, 960}), 1) << "a new screen size is a new picture";
    // Five frames have been drawn by now, so this is the count of the last one and not a sum.
    EXPECT_EQ(backend.drawCalls(), 2) << "backdrop and one body shape";
}

TEST_F(FrameLoopTest, MinimisedWindowRunsLogicOnly) {
    EXPECT_EQ(drawnIn(5, {0, 0}), 0);
    EXPECT_EQ(scene.time().frameCount, 5);
    // Nothing was drawn at size zero, so the first frame with a real size must draw although the
    // scene stood still.
    EXPECT_EQ(drawnIn(1), 1);
}

struct Waiter : Component {
    // Negative until the wait ends, so a routine that never resumed cannot pass for one that
    // resumed at time 0.
    double resumedAt = -1.0;
    Routine wait(float seconds) {
        // The namespace is needed: the parameter of the same name hides the function.
        co_await engine::seconds(seconds);
        resumedAt = scene().time().time;
    }
    Routine everyFrame() {
        for (;;)
            co_await nextFrame();
    }
};

// `idle` is the sleep expected in seconds, counted from the moment `arrange` runs: 0 asks for a
// frame at once and infinity for none.
struct IdleCase {
    const char* name;
    std::function<void(Scene&, SceneObject&)> arrange;
    double idle;
};

TEST_F(FrameLoopTest, IdlesUntilTheNextTimerOnlyWhileNothingMoves) {
    const double never = std::numeric_limits<double>::infinity();
    const IdleCase cases[] = {
        {"a still board", [](Scene&, SceneObject&) {}, never},
        {"a routine waits 2 s",
         [](Scene&, SceneObject& o) {
             auto& w = o.addComponent<Waiter>();
             w.startRoutine(w.wait(2.0f));
         },
         2.0},
        {"a routine waits for frames",
         [](Scene&, SceneObject& o) {
             auto& w = o.addComponent<Waiter>();
             w.startRoutine(w.everyFrame());
         },
         0.0},
        {"a tween runs",
         [](Scene& s, SceneObject& o) {
             s.tweens().moveTo(o, {1, 0, 0}, 1.0f);
         },
         0.0},
        {"a delayed call in 1.5 s",
         [](Scene& s, SceneObject& o) { s.tweens().delayedCall(&o, 1.5f, [] {}); }, 1.5},
        {"particles in flight",
         [](Scene&, SceneObject& o) { o.addComponent<ParticleSystem>().play(); }, 0.0},
        {"a delayed call plays particles after the update pass",
         [](Scene& s, SceneObject& o) {
             auto& particles = o.addComponent<ParticleSystem>();
             // The capture refers to the component itself and not to the local name, so it still
             // holds when the call runs after this function has returned. The particles start late
             // in the frame, and the loop must still see them.
             s.tweens().delayedCall(&o, 0.0f, [&particles] { particles.play(); });
         },
         0.0},
        {"an empty particle system",
         [](Scene&, SceneObject& o) { o.addComponent<ParticleSystem>(); }, never},
        {"a looping animation",
         [](Scene&, SceneObject& o) {
             // The pose is the same at every time, but a looping clip without steps still asks for
             // every frame.
             o.addComponent<Animator>().setController(
                 AnimatorController().addState(0, {[](float) { return Pose{}; }, 1.0f, true}));
         },
         0.0},
        {"a trail behind a moving tile",
         [](Scene& s, SceneObject& o) {
             o.addComponent<TrailRenderer>();
             // Runs the scene once with the trail in place, so that the move comes after the
             // trail's first frame.
             s.frame(0.01f);
             o.transform().translate({1, 0, 0});
         },
         0.0},
        {"a trail on a still tile", [](Scene&, SceneObject& o) { o.addComponent<TrailRenderer>(); },
         never},
    };
    for (const IdleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        VirtualClock step;
        FrameLoop l(s, step, renderer, backend);
        SceneObject& o = s.createObject("o");
        // Takes the first draw out of the way before the case is arranged; the step after it lets
        // the new timer or motion take effect.
        l.step({540, 960});
        c.arrange(s, o);
        l.step({540, 960});
        // Timers count from the frame they were set in, which has run once more since.
        const double expected = c.idle > 0.0 && c.idle != never ? c.idle - step.step() : c.idle;
        // Infinity is compared exactly, as a near check on two infinities fails.
        if (expected == never)
            EXPECT_EQ(l.idleFor(), never);
        else
            EXPECT_NEAR(l.idleFor(), expected, 1e-6);
    }
}

// A clock that lets the time pass that the loop said it may sleep, as the desktop does, and
// wakes `late` seconds after it, as a real sleep does.
class SleepingClock final : public Clock {
public:
    // Takes a reference to a pointer because the loop needs its clock when it is built, before the
    // clock can know the loop. The caller fills the pointer in afterwards, and it must outlive the
    // clock.
    explicit SleepingClock(const FrameLoop*& loop, float late = 0.0f)
        : m_loop(&loop), m_late(late) {}
    float tick() override {
        const double idle = *m_loop ? (*m_loop)->idleFor() : 0.0;
        // With no loop yet, no idle time or an endless one, an ordinary frame of 1/60 s passes. An
        // endless sleep added to the scene's time would make it infinite. Otherwise an idle time
        // of 1.5 s with 0.001 s of lateness gives 1.501 s.
        return idle > 0.0 && idle < 1e9 ? static_cast<float>(idle) + m_late : 1.0f / 60.0f;
    }

private:
    const FrameLoop** m_loop;
    float m_late;
};

TEST_F(FrameLoopTest, ASleepingLoopEndsAWaitOfTwoSecondsAfterTwoSeconds) {
    const FrameLoop* current = nullptr;
    SleepingClock sleeper(current);
    FrameLoop l(scene, sleeper, renderer, backend);
    auto& waiter = tile->addComponent<Waiter>();
    waiter.startRoutine(waiter.wait(2.0f));
    l.step({540, 960});
    // Set after the first step, which therefore took 1/60 s. The loop then has 2 - 1/60 s left to
    // sleep, and the second step lands on 2 s.
    current = &l;
    l.step({540, 960});
    EXPECT_NEAR(waiter.resumedAt, 2.0, 1e-5) << "one frame of 1/60 s, then one sleep";
    EXPECT_EQ(l.framesRun(), 2);
}

// A tween at 8 poses a second, a figure stepping at uneven times and slow sparkles, each started
// at a time of its own, change the picture only on the pose grid's ticks: together they draw no
// more frames than the grid has.
TEST_F(FrameLoopTest, SteppedMotionsOfEveryKindDrawOnlyOnThePoseGrid) {
    const FrameLoop* current = nullptr;
    SleepingClock sleeper(current, 0.001f);
    FrameLoop l(scene, sleeper, renderer, backend);
    current = &l;
    l.step({540, 960});
    // Linear easing over 24 steps moves the tile by the same 5/24 each time, so no step leaves the
    // picture as it was. The tween outlasts the 2.5 s watched below.
    scene.tweens().moveTo(*tile, {5, 0, 0}, 3.0f).setEase(easeLinear).setStepRate(8.0f);
    l.step({540, 960});
    SceneObject& figure = scene.createObject("figure");
    figure.addComponent<MeshRenderer>();
    figure.addComponent<Animator>().setController(
        AnimatorController().addState(0, {[](float t) {
                                              return Pose{{0, t, 0}};
                                          },
                                          1.0f,
                                          true,
                                          0.0f,
                                          {0.0f, 0.07f, 0.4f}}));
    // A step between one start and the next gives each motion a starting time of its own.
    l.step({540, 960});
    auto& sparkles = scene.createObject("sparkles").addComponent<ParticleSystem>();
    // Longer than the time watched, so the first sparkles are still alive at its end.
    sparkles.settings().startLifetime = 3.0f;
    sparkles.settings().stepRate = 30.0f;
    sparkles.play();
    l.step({540, 960}); // draws them where they start

    int drawn = 0;
    const double start = scene.time().time;
    while (scene.time().time < 2.5) {
        // A step that draws nothing still moves the time on, as the clock's tick is above zero, so
        // the loop comes to its end.
        if (!l.step({540, 960}))
            continue;
        ++drawn;
        const double t = scene.time().time;
        // Time since the last tick. The small addition counts a time that rounding left just under
        // a tick as on it; otherwise it would seem almost a whole tick late.
        const double sinceTick = t - std::floor(t * kPoseGridRate + 1e-6) / kPoseGridRate;
        // Leaves room for the clock's lateness of 0.001 s and some rounding.
        EXPECT_LT(sinceTick, 0.0015) << "a frame drawn at " << t;
    }
    // The sparkles move at every tick.
    const double ticks = (scene.time().time - start) * kPoseGridRate;
    // One frame either way for the ticks at both ends. Motions that kept to ticks of their own
    // would draw more frames than this.
    EXPECT_NEAR(drawn, ticks, 1.0);
}

} // namespace
