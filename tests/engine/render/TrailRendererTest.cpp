#include "engine/render/TrailRenderer.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/RenderQueue.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

class TrailRendererTest : public ::testing::Test {
protected:
    Scene scene;
    SceneObject& tile = scene.createObject("tile");
    TrailRenderer& trail = tile.addComponent<TrailRenderer>();
};

TEST_F(TrailRendererTest, TakesPointsWhileMovingAndDropsThemAfterItsTime) {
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

// A trail whose points ran out sleeps until its tile moves, and then starts where the tile
// stood still, even when the board under it moved in the meantime.
TEST_F(TrailRendererTest, ARibbonAfterAStandstillStartsWhereTheTileStood) {
    SceneObject& board = scene.createObject("board");
    SceneObject& child = board.createChild("tile");
    TrailRenderer& ribbon = child.addComponent<TrailRenderer>();
    ribbon.setTime(0.2f);
    ribbon.setMinVertexDistance(0.1f);
    child.transform().setLocalPosition({1, 0, 0});
    for (int i = 0; i < 10; ++i)
        scene.frame(0.1f);
    ASSERT_EQ(ribbon.pointCount(), 0);
    EXPECT_EQ(scene.secondsUntilNextFrame(), std::numeric_limits<double>::infinity());

    board.transform().setLocalPosition({0, 4, 0});
    scene.frame(0.1f);
    EXPECT_EQ(ribbon.pointCount(), 0) << "the board's move leaves no streak";
    child.transform().setLocalPosition({1, -1, 0});
    scene.frame(0.1f);
    ASSERT_EQ(ribbon.pointCount(), 2);
    RenderQueue q;
    RenderView view;
    view.cameraPosition = {0, 0, -10};
    q.reset(view, nullptr);
    ribbon.emitTo(q, child.transform().localToWorld());
    q.finish();
    const std::vector<RenderVertex>& v = q.world().vertices;
    ASSERT_EQ(v.size(), 4u);
    const glm::vec3 oldest = (v[0].position + v[3].position) * 0.5f;
    EXPECT_NEAR(glm::distance(oldest, glm::vec3(1, 4, 0)), 0.0f, 1e-4f);
}

// The ribbon runs through every point and on to the object, narrowing with age.
TEST_F(TrailRendererTest, RibbonRunsFromTheOldestPointToTheObject) {
    trail.setTime(1.0f);
    trail.setWidth(0.4f);
    trail.setMinVertexDistance(0.1f);
    for (int i = 0; i < 4; ++i) {
        tile.transform().translate({0.5f, 0, 0});
        scene.frame(0.1f);
    }
    ASSERT_EQ(trail.pointCount(), 4);
    const auto ribbon = [&](const glm::mat4& world) {
        RenderQueue q;
        RenderView view;
        view.cameraPosition = {0, 0, -10};
        q.reset(view, nullptr);
        trail.emitTo(q, world);
        q.finish();
        return q;
    };
    // Standing on its newest point: one segment between each two of the four points.
    const glm::mat4 here = glm::translate(glm::mat4(1.0f), tile.transform().position());
    EXPECT_EQ(ribbon(here).world().indices.size() / 6, 3u);

    // Moved on since: a fourth segment reaches the object, full width there.
    const glm::vec3 ahead = tile.transform().position() + glm::vec3(0.5f, 0, 0);
    const RenderQueue q = ribbon(glm::translate(glm::mat4(1.0f), ahead));
    ASSERT_EQ(q.world().indices.size() / 6, 4u);
    const std::vector<RenderVertex>& v = q.world().vertices;
    const RenderVertex& headLow = v[v.size() - 3];
    const RenderVertex& headHigh = v[v.size() - 2];
    EXPECT_NEAR(glm::distance(headLow.position, headHigh.position), 0.4f, 1e-4f);
    EXPECT_NEAR(glm::distance((headLow.position + headHigh.position) * 0.5f, ahead), 0.0f, 1e-4f);
    // The oldest end is the narrowest.
    EXPECT_LT(glm::distance(v[0].position, v[3].position), 0.4f);
}

// A bounded trail streaks only inside its rectangle: an object falling in from above starts
// its ribbon where it enters, and one that leaves is not followed out.
TEST_F(TrailRendererTest, ABoundedRibbonKeepsInsideItsRectangle) {
    trail.setTime(10.0f);
    trail.setMinVertexDistance(0.1f);
    trail.setBounds({-2.0f, -2.0f}, {2.0f, 2.0f});
    const auto inside = [&] {
        RenderQueue q;
        RenderView view;
        view.cameraPosition = {0, 0, -10};
        q.reset(view, nullptr);
        trail.emitTo(q, tile.transform().localToWorld());
        q.finish();
        for (const RenderVertex& v : q.world().vertices)
            if (std::abs(v.position.y) > 2.0f + trail.width())
                return false;
        return true;
    };
    tile.transform().setPosition({0, 6, 0});
    scene.frame(0.1f);
    for (int i = 0; i < 5; ++i) { // down to y = 3.5: still above the rectangle
        tile.transform().translate({0, -0.5f, 0});
        scene.frame(0.1f);
    }
    EXPECT_EQ(trail.pointCount(), 0);
    for (int i = 0; i < 7; ++i) { // in, down to y = 0
        tile.transform().translate({0, -0.5f, 0});
        scene.frame(0.1f);
        EXPECT_TRUE(inside()) << "at y = " << tile.transform().position().y;
    }
    EXPECT_GT(trail.pointCount(), 1);
    EXPECT_NEAR(tile.transform().position().y, 0.0f, 1e-4f);
    const int taken = trail.pointCount();
    for (int i = 0; i < 10; ++i) { // out through the bottom
        tile.transform().translate({0, -0.5f, 0});
        scene.frame(0.1f);
        EXPECT_TRUE(inside()) << "at y = " << tile.transform().position().y;
    }
    EXPECT_LE(trail.pointCount(), taken + 4) << "no point taken below the rectangle";
}

} // namespace
