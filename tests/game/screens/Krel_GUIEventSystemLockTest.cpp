/*
 * Taps a button and checks how long UI input stays shut off afterwards. While the lock is held the
 * event system is disabled, so a tap leaves the click count as it was, which is how the tests see
 * the lock from outside. A timed lock ends by itself about 0.2 s after the click, whereas one
 * taken with Lock stays until Unlock. The last test covers the rule of one lock for each scene.
 */
#include "game/screens/Krel_GUIEventSystemLock.hpp"

#include "game/screens/GUIManager.hpp"

#include "engine/core/Scene.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float Step = 1.0f / 60.0f;

// A button in the middle of the screen whose taps are counted and also bound to the manager's
// ButtonOnClick, as the screen templates bind their buttons.
class Krel_GUIEventSystemLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambdas below read the manager and the click count through the fixture when a click
        // arrives, not when they are bound.
        scene.load([&](engine::Scene& s) {
            manager = &s.createObject("GUI").addComponent<GUIManager>();
            engine::SceneObject& events = s.createObject("EventSystem");
            eventSystem = &events.addComponent<engine::EventSystem>();
            lock = &events.addComponent<Krel_GUIEventSystemLock>();
            engine::SceneObject& canvas = s.createObject("Canvas");
            canvas.addComponent<engine::Canvas>();
            engine::SceneObject& b = canvas.createChild("Button");
            b.addComponent<engine::RectTransform>().setSizeDelta({200.0f, 100.0f});
            b.addComponent<engine::Image>();
            auto& button = b.addComponent<engine::Button>();
            button.onClick().addListener(this, [this] { ++clicks; });
            button.onClick().addListener(manager, [this] { manager->ButtonOnClick(); });
        });
    }

    // A tap is a press in one frame and a release in the next, so it takes two frames of the lock
    // time.
    void tap() {
        engine::Mouse& mouse = scene.input().mouse();
        mouse.setPosition({270.0f, 480.0f});
        mouse.setButton(true);
        scene.frame(Step);
        mouse.setButton(false);
        scene.frame(Step);
    }
    void advance(float seconds) {
        // Rounding matters: 0.1 s divided by Step may come out just under 6, and cutting it off
        // would run 5 frames instead of 6.
        for (long n = std::lround(seconds / Step); n > 0; --n)
            scene.frame(Step);
    }

    engine::Scene scene;
    GUIManager* manager = nullptr;
    engine::EventSystem* eventSystem = nullptr;
    Krel_GUIEventSystemLock* lock = nullptr;
    int clicks = 0;
};

TEST_F(Krel_GUIEventSystemLockTest, ATapShutsUIInputOffForTheLockTime) {
    tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(lock->locked);
    EXPECT_FALSE(eventSystem->enabled());
    tap(); // 2 frames after the first click
    advance(0.1f);
    // This tap ends 10 frames after the click, about 0.17 s, so it is still swallowed. The next 6
    // frames bring the total to 16, about 0.27 s.
    tap();
    EXPECT_EQ(clicks, 1);

    advance(0.1f); // past 0.2 s since the click
    EXPECT_FALSE(lock->locked);
    EXPECT_TRUE(eventSystem->enabled());
    tap();
    EXPECT_EQ(clicks, 2);
}

TEST_F(Krel_GUIEventSystemLockTest, LockForTimeNeitherExtendsNorEndsAnOpenLock) {
    lock->Lock();
    // On a lock that is already held this must not start a timer, or the lock would be gone after
    // the full second below.
    lock->LockForTime();
    advance(1.0f);
    EXPECT_TRUE(lock->locked);
    EXPECT_FALSE(eventSystem->enabled());
    lock->Unlock();
    tap();
    EXPECT_EQ(clicks, 1);
    // The tap's own lock is not restarted by another LockForTime while it runs.
    advance(0.15f);
    lock->LockForTime();
    // 15 frames, or 0.25 s, after the click the lock is over. Had the call restarted it at 0.15 s,
    // it would still have 0.1 s to run.
    advance(0.1f);
    EXPECT_FALSE(lock->locked);
}

TEST_F(Krel_GUIEventSystemLockTest, TheFirstLockOfEachSceneWins) {
    engine::SceneObject& second = scene.createObject("SecondEventSystem");
    second.addComponent<Krel_GUIEventSystemLock>();
    EXPECT_EQ(Krel_GUIEventSystemLock::instance(scene), lock);
    // The id is taken before the frame, because the surplus lock's whole object is gone after it.
    const auto secondId = second.id();
    scene.frame(Step);
    EXPECT_FALSE(scene.isAlive(secondId));

    engine::Scene other;
    auto& own = other.createObject("EventSystem").addComponent<Krel_GUIEventSystemLock>();
    EXPECT_EQ(Krel_GUIEventSystemLock::instance(other), &own);
    EXPECT_EQ(Krel_GUIEventSystemLock::instance(scene), lock);

    // Once the first lock's object is gone, the next lock created takes over.
    scene.destroyImmediate(lock->object());
    // From here on the fixture's lock pointer dangles and must not be used.
    EXPECT_EQ(Krel_GUIEventSystemLock::instance(scene), nullptr);
    auto& next = scene.createObject("NextEventSystem").addComponent<Krel_GUIEventSystemLock>();
    EXPECT_EQ(Krel_GUIEventSystemLock::instance(scene), &next);
}

} // namespace
