/*
 * Checks where a ray enters a capsule: on its straight side, on a round cap, or not at all. The
 * table varies axis, height and centre on an object left at its default placement, and the second
 * test then moves, turns and scales the object. The radius is not set by either test, so the
 * expected distances rest on its default of 0.5.
 */
#include "engine/physics/CapsuleCollider.hpp"

#include "engine/core/Scene.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace engine;

TEST(CapsuleColliderTest, RayEntersSideOrCaps) {
    struct Case {
        const char* name;
        // Index of the long axis: 0 is x, 1 is y, 2 is z.
        int direction;
        // Length from tip to tip, caps included. With 2 the cap centres lie 0.5 from the middle,
        // so a ray at y = 0.9 passes 0.4 above one and enters sqrt(0.25 - 0.16) = 0.3 before the
        // axis, after 4.7. A height below twice the radius leaves a sphere.
        float height;
        glm::vec3 center;
        Ray ray;
        std::optional<float> expected;
    } cases[] = {
        {"side", 1, 2.0f, {0, 0, 0}, Ray{{-5, 0, 0}, {1, 0, 0}}, 4.5f},
        {"top cap along the axis", 1, 2.0f, {0, 0, 0}, Ray{{0, 5, 0}, {0, -1, 0}}, 4.0f},
        {"round shoulder", 1, 2.0f, {0, 0, 0}, Ray{{-5, 0.9f, 0}, {1, 0, 0}}, 4.7f},
        {"above the top", 1, 2.0f, {0, 0, 0}, Ray{{-5, 1.2f, 0}, {1, 0, 0}}, std::nullopt},
        {"lying along x", 0, 2.0f, {0, 0, 0}, Ray{{-5, 0, 0}, {1, 0, 0}}, 4.0f},
        {"lying along z, seen from the side",
         2,
         3.0f,
         {0, 0, 0},
         Ray{{-5, 0, 0.8f}, {1, 0, 0}},
         4.5f},
        {"shorter than wide is a sphere", 1, 0.4f, {0, 0, 0}, Ray{{0, 5, 0}, {0, -1, 0}}, 4.5f},
        {"centre moves it", 1, 2.0f, {0, 0, 2}, Ray{{-5, 0, 0}, {1, 0, 0}}, std::nullopt},
        {"ray from inside", 1, 2.0f, {0, 0, 0}, Ray{{0, 0.8f, 0}, {1, 0, 0}}, 0.0f},
        {"pointing away", 1, 2.0f, {0, 0, 0}, Ray{{-5, 0, 0}, {-1, 0, 0}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        auto& capsule = scene.createObject("capsule").addComponent<CapsuleCollider>();
        capsule.direction = c.direction;
        capsule.height = c.height;
        capsule.center = c.center;
        const std::optional<float> t = capsule.intersect(c.ray);
        ASSERT_EQ(t.has_value(), c.expected.has_value());
        if (t) {
            EXPECT_NEAR(*t, *c.expected, 1e-4f);
        }
    }
}

TEST(CapsuleColliderTest, FollowsTheObjectsPlacement) {
    Scene scene;
    SceneObject& o = scene.createObject("capsule");
    o.transform().setPosition({0, 0, 10});
    o.transform().setEulerAngles({90, 0, 0}); // the y axis now points along z
    o.transform().setLocalScale({2, 2, 2});
    auto& capsule = o.addComponent<CapsuleCollider>();
    // Without the turn this ray would meet the side, 1 before the centre, and give 9 instead of 8.
    const auto t = capsule.intersect(Ray{{0, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(t);
    EXPECT_NEAR(*t, 8.0f, 1e-4f); // height 2 scaled by 2: the tip lies 2 before the centre
}
