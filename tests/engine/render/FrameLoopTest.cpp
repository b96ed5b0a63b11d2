#include "engine/render/FrameLoop.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/NullRenderBackend.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/time/Clock.hpp"

#include <gtest/gtest.h>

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
    int drawnIn(int frames, glm::ivec2 screen = {540, 960}) {
        int drawn = 0;
        for (int i = 0; i < frames; ++i)
            drawn += loop.step(screen) ? 1 : 0;
        return drawn;
    }
    Scene scene;
    SceneObject* tile = nullptr;
    VirtualClock clock;
    SceneRenderer renderer{nullptr};
    NullRenderBackend backend;
    FrameLoop loop{scene, clock, renderer, backend};
};

TEST_F(FrameLoopTest, StillSceneIsDrawnOnceWhileTheLogicKeepsRunning) {
    EXPECT_EQ(drawnIn(10), 1);
    EXPECT_EQ(loop.framesRun(), 10);
    EXPECT_EQ(scene.time().frameCount, 10);
    EXPECT_EQ(backend.frames(), 1);
}

TEST_F(FrameLoopTest, ChangesAndInvalidationDraw) {
    drawnIn(1);
    tile->transform().translate({0.1f, 0, 0});
    EXPECT_EQ(drawnIn(3), 1);
    tile->getComponent<MeshRenderer>()->material().color = {1, 0, 0, 1};
    EXPECT_EQ(drawnIn(3), 1);
    loop.invalidate();
    EXPECT_EQ(drawnIn(3), 1);
    EXPECT_EQ(drawnIn(1, {600, 960}), 1) << "a new screen size is a new picture";
    EXPECT_EQ(backend.drawCalls(), 2) << "backdrop and one body shape";
}

TEST_F(FrameLoopTest, MinimisedWindowRunsLogicOnly) {
    EXPECT_EQ(drawnIn(5, {0, 0}), 0);
    EXPECT_EQ(scene.time().frameCount, 5);
    EXPECT_EQ(drawnIn(1), 1);
}

} // namespace
