/*
 * Checks a line's list of points and the quads it puts into a RenderQueue. The second test calls
 * emitTo itself, so it has to reset the queue with a view first and finish it before reading
 * world().
 */
#include "engine/render/LineRenderer.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/RenderQueue.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(LineRendererTest, PointCountAndPositions) {
    Scene scene;
    auto& line = scene.createObject("line").addComponent<LineRenderer>();
    // New points start at the origin, as point 0 shows below.
    line.setPositionCount(3);
    line.setPosition(2, {1, 2, 3});
    EXPECT_EQ(line.position(0), glm::vec3(0.0f));
    EXPECT_EQ(line.position(2), glm::vec3(1, 2, 3));
    line.setPositionCount(2);
    EXPECT_EQ(line.positionCount(), 2);
    const glm::vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}};
    // Replaces the whole list and its count, here from 2 points to 4.
    line.setPositions(points);
    EXPECT_EQ(line.positionCount(), 4);
    EXPECT_EQ(line.position(3), glm::vec3(2, 1, 0));
}

TEST(LineRendererTest, DrawsOneRoundCapsulePerSegmentInItsMaterialColour) {
    Scene scene;
    auto& line = scene.createObject("line").addComponent<LineRenderer>();
    line.setWidth(0.2f);
    line.material().color = {0.2f, 0.4f, 0.6f, 1.0f};
    struct Case {
        const char* name;
        std::vector<glm::vec3> points;
        std::size_t quads;
    } cases[] = {
        {"no point", {}, 0},
        {"one point", {{0, 0, 0}}, 0},
        {"three points", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        line.setPositions(c.points);
        RenderQueue q;
        RenderView view;
        view.cameraPosition = {0, 0, -10};
        q.reset(view, nullptr);
        line.emitTo(q, glm::mat4(1.0f));
        q.finish();
        // A quad takes six indices, two triangles. Three points make two segments and so 12
        // indices; one point makes no segment, and neither does an empty list.
        ASSERT_EQ(q.world().indices.size(), c.quads * 6);
        // Without quads there is no first vertex to read.
        if (c.quads == 0)
            continue;
        // Belongs to the first segment, 1 long and 0.2 wide: half its length plus the cap's radius
        // is 0.5 + 0.1 = 0.6.
        const RenderVertex& v = q.world().vertices[0];
        EXPECT_EQ(v.color, line.materialColor());
        EXPECT_EQ(v.style.x, static_cast<float>(ShapeMode::RoundedRect));
        EXPECT_FLOAT_EQ(v.shape.z, 0.1f) << "corner radius = half the width: round caps";
        EXPECT_FLOAT_EQ(v.shape.x, 0.5f + 0.1f) << "reaches a radius past each end";
    }
}

} // namespace
