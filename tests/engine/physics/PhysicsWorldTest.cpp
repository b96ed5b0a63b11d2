/*
 * Checks which collider a raycast through the whole scene reports: the nearest one on the ray,
 * within reach, on a layer in the mask. The fixture places unit boxes and casts along +z from the
 * origin, so a box centred at z = 2 is entered at 1.5.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/LayerMask.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace engine;

namespace {

class PhysicsWorldTest : public ::testing::Test {
protected:
    // Adds a box with the collider's default size of 1, half of it on each side of the position.
    SceneObject& box(const char* name, glm::vec3 position, int layer = 0) {
        SceneObject& o = scene.createObject(name);
        o.transform().setPosition(position);
        o.setLayer(layer);
        o.addComponent<BoxCollider>();
        return o;
    }
    [[nodiscard]] std::optional<RaycastHit>
    castForward(float maxDistance = 200.0f, std::uint32_t mask = LayerMask::everything) {
        return scene.physics().raycast(Ray{{0, 0, 0}, {0, 0, 1}}, maxDistance, mask);
    }
    Scene scene;
};

// The nearest box is neither the first nor the last one made. The box at x = 3 has a smaller z but
// spans x from 2.5 to 3.5, beside the ray, so depth alone must not decide.
TEST_F(PhysicsWorldTest, NearestColliderWinsWhateverTheOrderOfCreation) {
    box("middle", {0, 0, 5});
    SceneObject& nearest = box("nearest", {0, 0, 2});
    box("far", {0, 0, 8});
    box("aside", {3, 0, 1});
    // The direction's length does not change the distances.
    const auto hit =
        scene.physics().raycast(Ray{{0, 0, 0}, {0, 0, 5}}, 200.0f, LayerMask::everything);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &nearest);
    EXPECT_EQ(hit->collider, nearest.getComponent<BoxCollider>());
    EXPECT_FLOAT_EQ(hit->distance, 1.5f);
    EXPECT_FLOAT_EQ(hit->point.z, 1.5f);
    EXPECT_FLOAT_EQ(hit->point.x, 0.0f);
}

TEST_F(PhysicsWorldTest, LayerMaskAndMaxDistanceChooseAmongColliders) {
    box("near", {0, 0, 2}, 3);
    box("far", {0, 0, 10}, 0);
    struct Case {
        const char* name;
        std::uint32_t mask;
        float maxDistance;
        const char* expected; // nullptr: no hit
    } cases[] = {
        {"everything", LayerMask::everything, 200.0f, "near"},
        {"far layer only", LayerMask::of(0), 200.0f, "far"},
        {"both layers, short reach", LayerMask::of(0) | LayerMask::of(3), 5.0f, "near"},
        {"far layer out of reach", LayerMask::of(0), 5.0f, nullptr},
        {"reach ends on the surface", LayerMask::everything, 1.5f, "near"},
        {"reach ends before the surface", LayerMask::everything, 1.49f, nullptr},
        {"other layers", LayerMask::of(5), 200.0f, nullptr},
        {"nothing", LayerMask::nothing, 200.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = castForward(c.maxDistance, c.mask);
        ASSERT_EQ(hit.has_value(), c.expected != nullptr);
        if (hit) {
            EXPECT_EQ(hit->object->name(), c.expected);
        }
    }
}

// The first box ends at z = -2.5, before the ray starts; the second begins at y = 1.5, above it.
TEST_F(PhysicsWorldTest, MissesWhatLiesBehindOrBesideTheRay) {
    box("behind", {0, 0, -3});
    box("beside", {0, 2, 3});
    EXPECT_FALSE(castForward());
}

} // namespace
