/*
 * Checks how a renderer switches between a shared material and its own copy. Two renderers share
 * one material, so a change made through one of them would show up in the other if no copy were
 * made.
 */
#include "engine/render/Renderer.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/MeshRenderer.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(RendererTest, OwnCopyLeavesTheSharedMaterialAlone) {
    Scene scene;
    const Material red{{1, 0, 0, 1}, "red"};
    auto& a = scene.createObject("a").addComponent<MeshRenderer>();
    auto& b = scene.createObject("b").addComponent<MeshRenderer>();
    EXPECT_EQ(a.materialColor(), glm::vec4(1.0f)) << "no material draws white";
    a.setSharedMaterial(&red);
    b.setSharedMaterial(&red);

    a.material().color = {0, 0, 1, 1};
    EXPECT_EQ(a.materialColor(), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(a.sharedMaterial()->name, "red") << "the copy starts as the shared one";
    EXPECT_EQ(red.color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(b.materialColor(), glm::vec4(1, 0, 0, 1));

    // A new shared material replaces the copy.
    a.setSharedMaterial(&red);
    EXPECT_FALSE(a.hasOwnMaterial());
    // Compares addresses, not contents: the renderer must point at the caller's material again,
    // which therefore has to outlive its use here.
    EXPECT_EQ(a.sharedMaterial(), &red);
}

} // namespace
