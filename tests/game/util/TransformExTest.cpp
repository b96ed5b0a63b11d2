/*
 * Checks that both ways of destroying an object's children remove the whole subtree, spare the
 * parent and return the transform they were given. They differ in time: one waits for the end of
 * the frame, the other acts at once.
 */
#include "game/util/TransformEx.hpp"

#include "engine/core/Scene.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

class TransformExTest : public ::testing::Test {
protected:
    engine::Scene scene;
    engine::SceneObject& parent = scene.createObject("parent");
    std::vector<std::uint64_t> ids;
    void SetUp() override {
        engine::SceneObject& a = parent.createChild("a");
        engine::SceneObject& b = parent.createChild("b");
        b.setActive(false);
        // Ids outlive the objects, so alive can still ask about them later. The set covers an
        // active child, an inactive one and a grandchild.
        ids = {a.id(), b.id(), a.createChild("grandchild").id()};
    }
    [[nodiscard]] int alive() const {
        int n = 0;
        for (std::uint64_t id : ids)
            n += scene.isAlive(id) ? 1 : 0;
        return n;
    }
};

TEST_F(TransformExTest, DestroyAllChildrenWaitsForTheEndOfTheFrame) {
    EXPECT_EQ(&TransformEx::Krel_DestroyAllChildren(parent.transform()), &parent.transform());
    // Nothing may go before the frame has run.
    EXPECT_EQ(alive(), 3);
    scene.frame(1.0f / 60);
    EXPECT_EQ(alive(), 0);
    EXPECT_TRUE(scene.isAlive(parent.id()));
    EXPECT_EQ(parent.childCount(), 0u);
}

TEST_F(TransformExTest, DestroyImmediateAllChildrenRemovesActiveAndInactiveAtOnce) {
    EXPECT_EQ(&TransformEx::Krel_DestroyImmediateAllChildren(parent.transform()),
              &parent.transform());
    EXPECT_EQ(alive(), 0);
    EXPECT_TRUE(scene.isAlive(parent.id()));
    EXPECT_EQ(parent.childCount(), 0u);
}

} // namespace
