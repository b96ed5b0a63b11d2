/*
 * Checks which children Krel_GetFirstLevelChildren returns, in what order, and how its flag
 * decides about inactive ones. The fixture gives the parent an active child with a child of its
 * own, an inactive one and another active one.
 */
#include "game/util/TransformExtensions.hpp"

#include "engine/core/Scene.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> names(const std::vector<engine::Transform*>& transforms) {
    std::vector<std::string> out;
    for (const engine::Transform* t : transforms)
        out.push_back(t->object().name());
    return out;
}

class TransformExtensionsTest : public ::testing::Test {
protected:
    engine::Scene scene;
    engine::SceneObject& parent = scene.createObject("parent");
    void SetUp() override {
        parent.createChild("a").createChild("grandchild");
        // Sits between the two active children, so that skipping it and keeping the sibling order
        // both show in the result.
        parent.createChild("b").setActive(false);
        parent.createChild("c");
    }
};

TEST_F(TransformExtensionsTest, ReturnsOnlyDirectChildrenInSiblingOrder) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(TransformExtensions::Krel_GetFirstLevelChildren(parent.transform(), false)),
              (Names{"a", "c"}));
    EXPECT_EQ(names(TransformExtensions::Krel_GetFirstLevelChildren(parent.transform(), true)),
              (Names{"a", "b", "c"}));
}

TEST_F(TransformExtensionsTest, AnInactiveParentHasNoActiveChildren) {
    // The children a and c are not switched off themselves; they drop out because activity is
    // judged through the parent.
    parent.setActive(false);
    EXPECT_TRUE(TransformExtensions::Krel_GetFirstLevelChildren(parent.transform(), false).empty());
    EXPECT_EQ(TransformExtensions::Krel_GetFirstLevelChildren(parent.transform(), true).size(), 3u);
}

} // namespace
