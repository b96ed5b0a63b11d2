/*
 * Checks that ComponentExtensions::Invoke makes its call once after a delay in game time, waits
 * while time is frozen, and drops the call when the host's object is destroyed.
 */
#include "game/util/ComponentExtensions.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Scene.hpp"

#include <gtest/gtest.h>

namespace {

// A binary fraction, so game time adds up exactly.
constexpr float kDt = 0.125f;

struct Host : engine::Component {};

class ComponentExtensionsTest : public ::testing::Test {
protected:
    engine::Scene scene;
    engine::SceneObject& object = scene.createObject("host");
    Host& host = object.addComponent<Host>();
    int calls = 0;
    void invoke(float delay) {
        ComponentExtensions::Invoke(
            host, [this] { ++calls; }, delay);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.frame(kDt);
    }
};

TEST_F(ComponentExtensionsTest, CallsOnceAfterTheDelayOfGameTime) {
    invoke(0.5f);
    // Three frames make 0.375 s, short of the delay; the fourth reaches 0.5 s exactly.
    frames(3);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(ComponentExtensionsTest, FrozenTimeHoldsTheCallBack) {
    scene.time().timeScale = 0.0f;
    invoke(0.25f);
    frames(10);
    EXPECT_EQ(calls, 0);
    scene.time().timeScale = 1.0f;
    // The ten frozen frames count for nothing, so the full 0.25 s is still to come.
    frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(ComponentExtensionsTest, NoCallOnceTheObjectIsGone) {
    invoke(0.25f);
    // Leaves object and host dangling, so just the counter is read from here on.
    scene.destroy(object);
    frames(5);
    EXPECT_EQ(calls, 0);
}

} // namespace
