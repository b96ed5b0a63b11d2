/*
 * Checks the distance at which a ray enters a box against values worked out by hand. The box takes
 * its shape from the collider's own centre and size and from its object's position, rotation and
 * scale, and the second test adds a parent's transform on top. Each table row builds its own
 * scene, so no row can see another's box. No frame runs between placing an object and calling
 * intersect, so the collider has to follow the transforms at once.
 */
#include "engine/physics/BoxCollider.hpp"

#include "engine/core/Rotation.hpp"
#include "engine/core/Scene.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace engine;

TEST(BoxColliderTest, FollowsTheObjectsPositionRotationAndScale) {
    // About 0.707, half the diagonal of a unit square: how far a unit box reaches along x once it
    // is turned 45 degrees about z. At a height of 0.6 the turned box still reaches 0.107 along x,
    // so a ray there hits after 4.893, although it misses the unturned box.
    const float halfDiagonal = std::sqrt(0.5f);
    struct Case {
        const char* name;
        glm::vec3 position;
        glm::vec3 euler;
        glm::vec3 scale;
        glm::vec3 center;
        glm::vec3 size;
        Ray ray;
        // Distance from the ray's origin to where it enters, in world units whatever the
        // direction's length; nullopt is a miss. In the last row the direction (3, 4, 0) is (0.6,
        // 0.8, 0) per unit: x enters at 2.5 / 0.6 = 4.17 and y at 3.5 / 0.8 = 4.375, and the later
        // of the two is the hit. An origin inside the box gives 0.
        std::optional<float> expected;
    } cases[] = {
        {"unit box",
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {0, 0, 0},
         {1, 1, 1},
         Ray{{-5, 0, 0}, {1, 0, 0}},
         4.5f},
        {"size",
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {0, 0, 0},
         {4, 1, 1},
         Ray{{-5, 0, 0}, {1, 0, 0}},
         3.0f},
        {"scale along the ray",
         {0, 0, 0},
         {0, 0, 0},
         {2, 1, 1},
         {0, 0, 0},
         {1, 1, 1},
         Ray{{-5, 0, 0}, {1, 0, 0}},
         4.0f},
        {"scale across the ray widens it",
         {0, 0, 0},
         {0, 0, 0},
         {1, 3, 1},
         {0, 0, 0},
         {1, 1, 1},
         Ray{{-5, 1.2f, 0}, {1, 0, 0}},
         4.5f},
        {"past the edge",
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {0, 0, 0},
         {1, 1, 1},
         Ray{{-5, 0.6f, 0}, {1, 0, 0}},
         std::nullopt},
        {"turned 45 degrees: corner first",
         {0, 0, 0},
         {0, 0, 45},
         {1, 1, 1},
         {0, 0, 0},
         {1, 1, 1},
         Ray{{-5, 0, 0}, {1, 0, 0}},
         5.0f - halfDiagonal},
        {"turned 45 degrees reaches past the edge",
         {0, 0, 0},
         {0, 0, 45},
         {1, 1, 1},
         {0, 0, 0},
         {1, 1, 1},
         Ray{{-5, 0.6f, 0}, {1, 0, 0}},
         5.0f - (halfDiagonal - 0.6f)},
        {"centre is scaled with the box",
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, 2},
         {0, 0, 1},
         {1, 1, 1},
         Ray{{0, 0, -5}, {0, 0, 1}},
         6.0f},
        {"tilted tile seen from the camera",
         {0, 0, 0},
         {10, 0, 0},
         {1, 1, 1},
         {0, 0, 0},
         {1, 1, 0.2f},
         Ray{{0, 0, -10}, {0, 0, 1}},
         10.0f - 0.1f / std::cos(glm::radians(10.0f))},
        {"ray from inside",
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {0, 0, 0},
         {1, 1, 1},
         Ray{{0.1f, 0, 0}, {1, 0, 0}},
         0.0f},
        {"pointing away",
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {0, 0, 0},
         {1, 1, 1},
         Ray{{-5, 0, 0}, {-1, 0, 0}},
         std::nullopt},
        {"flattened to nothing",
         {0, 0, 0},
         {0, 0, 0},
         {1, 0, 1},
         {0, 0, 0},
         {1, 1, 1},
         Ray{{-5, 0, 0}, {1, 0, 0}},
         std::nullopt},
        {"moved and diagonal ray",
         {3, 4, 0},
         {0, 0, 0},
         {1, 1, 1},
         {0, 0, 0},
         {1, 1, 1},
         Ray{{0, 0, 0}, {3, 4, 0}},
         3.5f / 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        SceneObject& o = scene.createObject("box");
        o.transform().setPosition(c.position);
        o.transform().setEulerAngles(c.euler);
        o.transform().setLocalScale(c.scale);
        auto& box = o.addComponent<BoxCollider>();
        box.center = c.center;
        box.size = c.size;
        const std::optional<float> t = box.intersect(c.ray);
        // Stops the test at the first wrong hit or miss, so below this line a value in t means a
        // value in c.expected too, and both can be dereferenced.
        ASSERT_EQ(t.has_value(), c.expected.has_value());
        if (t) {
            EXPECT_NEAR(*t, *c.expected, 1e-4f);
        }
    }
}

TEST(BoxColliderTest, TakesItsParentsPlacement) {
    Scene scene;
    SceneObject& parent = scene.createObject("board");
    parent.transform().setLocalScale({2, 2, 2});
    parent.transform().setEulerAngles({0, 0, 90});
    SceneObject& child = parent.createChild("tile");
    child.transform().setLocalPosition({1, 0, 0}); // world (0, 2, 0), edges 2 long
    auto& box = child.addComponent<BoxCollider>();
    const auto t = box.intersect(Ray{{0, -5, 0}, {0, 1, 0}});
    ASSERT_TRUE(t);
    EXPECT_NEAR(*t, 6.0f, 1e-4f);
    // Half an edge is 1 after the parent's scale, so x = 1.1 passes just beside the box; a box
    // made too wide would be hit here.
    EXPECT_FALSE(box.intersect(Ray{{1.1f, -5, 0}, {0, 1, 0}}));
}
