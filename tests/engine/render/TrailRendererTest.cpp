#include "engine/render/TrailRenderer.hpp"

#include "engine/core/Scene.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(TrailRendererTest, TakesPointsWhileMovingAndDropsThemAfterItsTime) {
    Scene scene;
    SceneObject& tile = scene.createObject("tile");
    TrailRenderer& trail = tile.addComponent<TrailRenderer>();
    trail.setTime(0.5f);
    trail.setMinVertexDistance(0.1f);
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 10; ++i) {
        tile.transform().translate({0.2f, 0, 0});
        scene.frame(dt);
    }
    EXPECT_EQ(trail.pointCount(), 10);

    // Standing still takes no new points, and the old ones run out.
    for (int i = 0; i < 30; ++i)
        scene.frame(dt);
    EXPECT_LT(trail.pointCount(), 10);
    for (int i = 0; i < 30; ++i)
        scene.frame(dt);
    EXPECT_LE(trail.pointCount(), 1) << "at most the point where it rests";

    trail.setEmitting(false);
    for (int i = 0; i < 40; ++i) {
        tile.transform().translate({0.2f, 0, 0});
        scene.frame(dt);
    }
    EXPECT_EQ(trail.pointCount(), 0);
}

} // namespace
