/*
 * Builds render queues from small scenes and inspects what lands in them. The fixture's scene
 * starts with one camera, and build() refills the one queue member, so a reference it returned
 * shows the latest build. Bodies are counted as mesh instances, because bodies of one shape share
 * a batch. Changes to a scene show up in the next build without a frame in between: the tests
 * never step the scene.
 */
#include "engine/render/SceneRenderer.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderQueue.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class SceneRendererTest : public ::testing::Test {
protected:
    // Creating the camera first makes it the scene's first component, so a body added next is the
    // second, as the test with two scenes needs.
    void SetUp() override {
        SceneObject& camera = scene.createObject("camera");
        camera.transform().setPosition({0, 0, -10});
        camera.addComponent<Camera>();
    }
    MeshRenderer& body(SceneObject& o) { return o.addComponent<MeshRenderer>(); }
    const RenderQueue& build() {
        renderer.build(scene, {540, 960}, queue);
        return queue;
    }
    std::size_t bodies() {
        build();
        std::size_t n = 0;
        for (const MeshBatch& b : queue.meshes())
            n += b.instances.size();
        return n;
    }
    Scene scene;
    SceneRenderer renderer{nullptr};
    RenderQueue queue;
};

TEST_F(SceneRendererTest, DrawsOnlyActiveEnabledRenderers) {
    SceneObject& parent = scene.createObject("parent");
    body(parent);
    SceneObject& child = parent.createChild("child");
    MeshRenderer& childBody = body(child);
    EXPECT_EQ(bodies(), 2u);
    childBody.setEnabled(false);
    EXPECT_EQ(bodies(), 1u);
    childBody.setEnabled(true);
    parent.setActive(false);
    EXPECT_EQ(bodies(), 0u) << "an inactive parent hides its children";
}

TEST_F(SceneRendererTest, OneRendererDrawsTwoScenesInTurn) {
    // Components are numbered per scene, so the second component of each scene has the same
    // id: here a body in one and a camera in the other.
    body(scene.createObject("body"));
    Scene other;
    other.createObject("camera").addComponent<Camera>();
    other.createObject("second camera").addComponent<Camera>();
    // The second turn matters: by then the renderer has seen both scenes, and anything it kept
    // under an id from one could turn up in the other.
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        EXPECT_EQ(bodies(), 1u);
        renderer.build(other, {540, 960}, queue);
        EXPECT_TRUE(queue.meshes().empty()) << "the other scene has no body";
    }
}

TEST_F(SceneRendererTest, AnimatorOffsetMovesTheObjectAndItsChildrenButNotItsTransform) {
    SceneObject& tile = scene.createObject("tile");
    tile.transform().setPosition({1, 0, 0});
    AnimatorController c;
    // No blending, so the pose applies in full at once.
    c.setBlendTime(0.0f);
    c.addState(0, {[](float) { return Pose{{0, 0.5f, 0}}; }, 1.0f, true});
    tile.addComponent<Animator>().setController(c);
    SceneObject& label = tile.createChild("label");
    label.transform().setLocalPosition({0, 0, -0.3f});
    body(label);
    build();
    ASSERT_EQ(queue.meshes().size(), 1u);
    // Column 3 of the matrix is the translation: tile (1, 0, 0) plus pose (0, 0.5, 0) plus label
    // (0, 0, -0.3) gives (1, 0.5, -0.3).
    const glm::vec3 drawnAt(queue.meshes()[0].instances[0].model[3]);
    EXPECT_NEAR(drawnAt.x, 1.0f, 1e-5f);
    EXPECT_NEAR(drawnAt.y, 0.5f, 1e-5f);
    EXPECT_NEAR(drawnAt.z, -0.3f, 1e-5f);
    EXPECT_EQ(tile.transform().position(), glm::vec3(1, 0, 0));
}

TEST_F(SceneRendererTest, WithoutACameraOnlyTheOverlayIsDrawn) {
    body(scene.createObject("tile"));
    // The body stays active and enabled, so the disabled camera is what keeps it out of the queue.
    scene.findComponent<Camera>()->setEnabled(false);
    int overlays = 0;
    renderer.addOverlay([&](const Scene&, RenderQueue&) { ++overlays; });
    build();
    EXPECT_FALSE(queue.view().hasCamera);
    EXPECT_TRUE(queue.meshes().empty());
    EXPECT_EQ(overlays, 1);
}

} // namespace
