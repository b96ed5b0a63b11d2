/*
 * Builds a small object tree, runs DestroyColliders() on its root and checks which components are
 * left. Active objects in the tree lose their colliders, while a rigid body, an inactive child and
 * an object outside the tree stay as they were.
 */
#include "game/util/ComponentDestroyerScript.hpp"

#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/RigidBody.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ComponentDestroyerScriptTest, RemovesCollidersOfActiveObjectsOnly) {
    engine::Scene scene;
    engine::SceneObject& model = scene.createObject("model");
    model.addComponent<engine::BoxCollider>();
    engine::SceneObject& arm = model.createChild("arm");
    arm.addComponent<engine::CapsuleCollider>();
    // A second collider of another type on the same object, so removing just the first one found
    // would fail.
    arm.addComponent<engine::BoxCollider>();
    arm.addComponent<engine::RigidBody>();
    engine::SceneObject& hidden = model.createChild("hidden");
    hidden.addComponent<engine::BoxCollider>();
    hidden.setActive(false);
    engine::SceneObject& other = scene.createObject("other");
    other.addComponent<engine::BoxCollider>();

    auto& tool = scene.createObject("tool").addComponent<ComponentDestroyerScript>();
    tool.myObject = &model.transform();
    tool.DestroyColliders();

    // No frame runs after the call, so the removal must show at once.
    EXPECT_TRUE(model.getComponents<engine::Collider>().empty());
    EXPECT_TRUE(arm.getComponents<engine::Collider>().empty());
    EXPECT_NE(arm.getComponent<engine::RigidBody>(), nullptr);
    EXPECT_EQ(hidden.getComponents<engine::Collider>().size(), 1u);
    EXPECT_EQ(other.getComponents<engine::Collider>().size(), 1u);
}

} // namespace
