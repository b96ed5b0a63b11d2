/*
 * Checks when a collider takes part in the scene's raycasts: while it is enabled, its object and
 * parent are active, and it still exists. The tests change one of these and cast the same ray
 * again through the scene's physics, without running a frame, so each change has to count at once.
 */
#include "engine/physics/Collider.hpp"

#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

class ColliderTest : public ::testing::Test {
protected:
    // Casts along +z from 5 before the origin and gives the nearest object hit, or nullptr when
    // the ray meets nothing.
    [[nodiscard]] SceneObject* hitObject() {
        const auto hit =
            scene.physics().raycast(Ray{{0, 0, -5}, {0, 0, 1}}, 200.0f, LayerMask::everything);
        return hit ? hit->object : nullptr;
    }
    Scene scene;
};

TEST_F(ColliderTest, TakesPartOnlyWhileEnabledOnAnActiveObject) {
    SceneObject& parent = scene.createObject("parent");
    SceneObject& front = parent.createChild("front");
    front.transform().setPosition({0, 0, 0});
    auto& collider = front.addComponent<BoxCollider>();
    SceneObject& back = scene.createObject("back");
    back.transform().setPosition({0, 0, 3});
    back.addComponent<BoxCollider>();

    // Each row hides the front box in another way. The back box, 3 further along the ray, then
    // becomes the hit, which shows that the hidden one no longer blocks the ray.
    struct Case {
        const char* name;
        std::function<void(bool)> show;
    } cases[] = {
        {"collider disabled", [&](bool on) { collider.setEnabled(on); }},
        {"object inactive", [&](bool on) { front.setActive(on); }},
        {"parent inactive", [&](bool on) { parent.setActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Confirms that the row before put everything back.
        ASSERT_EQ(hitObject(), &front);
        c.show(false);
        EXPECT_EQ(hitObject(), &back);
        c.show(true);
        EXPECT_EQ(hitObject(), &front);
    }
}

TEST_F(ColliderTest, AddedAndDestroyedAtRunTime) {
    SceneObject& o = scene.createObject("tile");
    EXPECT_EQ(hitObject(), nullptr);
    auto& collider = o.addComponent<BoxCollider>();
    EXPECT_EQ(hitObject(), &o);
    // Destroys the collider alone and leaves its object, which gets a new one below; the second
    // time the object goes and takes its collider along.
    scene.destroyImmediate(collider);
    EXPECT_EQ(hitObject(), nullptr);

    o.addComponent<BoxCollider>();
    scene.destroyImmediate(o);
    EXPECT_EQ(hitObject(), nullptr);
}

} // namespace
