/*
 * Checks the mapping between world points and screen pixels in both directions, with the default
 * window, a platform's screen, a turned camera and a shifted lens. Screen x and y count pixels,
 * while z carries the depth in front of the camera, which is what lets screenToWorldPoint undo
 * worldToScreenPoint. A ray from a screen point has no depth, so it is tested by whether it passes
 * through the world point. The last test covers which camera Camera::main picks from a scene.
 */
#include "engine/render/Camera.hpp"

#include "engine/core/Rotation.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/HeadlessPlatform.hpp"

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void expectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    Camera& addCamera(const glm::vec3& position, const glm::vec3& euler = {0, 0, 0}) {
        SceneObject& o = scene.createObject("Main Camera");
        // Camera::main prefers a camera whose object has this tag, which the last test relies on.
        o.setTag("MainCamera");
        o.transform().setPositionAndRotation(position, eulerToQuat(euler));
        return o.addComponent<Camera>();
    }
    Scene scene;
};

TEST_F(CameraTest, LooksAlongPlusZWithYUpAndOriginBottomLeft) {
    Camera& camera = addCamera({0, 0, -10});
    // Without a platform the screen is the default 540 x 960 window.
    expectNear(camera.worldToScreenPoint({0, 0, 0}), {270, 480, 10});
    const glm::vec3 upRight = camera.worldToScreenPoint({1, 1, 0});
    EXPECT_GT(upRight.x, 270.0f);
    EXPECT_GT(upRight.y, 480.0f);
    // The camera stands at z = -10, so this point is 10 units behind it and its depth is negative.
    EXPECT_LT(camera.worldToScreenPoint({0, 0, -20}).z, 0.0f) << "behind the camera";
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    struct Case {
        const char* name;
        glm::vec3 position, euler, world;
    } cases[] = {
        {"straight", {0, 0, -10}, {0, 0, 0}, {1.5f, -2.0f, -0.25f}},
        {"off centre", {2, -1, -8}, {0, 0, 0}, {-2.0f, 2.5f, 3.0f}},
        {"tilted and turned", {0, 3, -10}, {15, 10, 5}, {0.5f, 0.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A scene for each case keeps the cameras of earlier cases out of it.
        Scene local;
        SceneObject& o = local.createObject("camera");
        o.transform().setPositionAndRotation(c.position, eulerToQuat(c.euler));
        Camera& camera = o.addComponent<Camera>();
        const glm::vec3 screen = camera.worldToScreenPoint(c.world);
        expectNear(camera.screenToWorldPoint(screen), c.world);

        // The ray gets x and y only. Its direction must have unit length for the dot product below
        // to be a distance along it; that distance leads to the ray's closest point to c.world,
        // which is c.world itself only if the ray runs through it.
        const Ray ray = camera.screenPointToRay(glm::vec2(screen));
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        const float along = glm::dot(c.world - ray.origin, ray.direction);
        expectNear(ray.origin + ray.direction * along, c.world);
    }
}

TEST_F(CameraTest, AspectFollowsThePlatformScreen) {
    TempFolder folder;
    HeadlessPlatform platform(folder.path().string());
    scene.setPlatform(&platform);
    Camera& camera = addCamera({0, 0, -10});
    // The size changes after the camera was made, so an aspect stored at creation would fail here.
    platform.setScreenSize({1000, 500});
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    expectNear(camera.worldToScreenPoint({0, 0, 0}), {500, 250, 10});
    // The vertical field of view stays: a point at the top edge stays at the top edge.
    const float top = std::tan(glm::radians(camera.fieldOfView() * 0.5f)) * 10.0f;
    // At depth 10 the view reaches tan(fov / 2) * 10 above its centre, which must land on y = 500,
    // the full height of this screen.
    EXPECT_NEAR(camera.worldToScreenPoint({0, top, 0}).y, 500.0f, 0.01f);
}

// A shifted lens moves the whole picture: the point ahead lands off centre, points keep their
// offsets from it, and screen points still lead back to the world points under them.
TEST_F(CameraTest, LensShiftMovesThePictureAndRaysFollow) {
    Camera& camera = addCamera({0, 0, -10});
    const glm::vec3 before = camera.worldToScreenPoint({1, 2, 0});
    // The shift counts in halves of the screen: 0.5 of 270 is 135 pixels to the right, -0.25 of
    // 480 is 120 pixels down.
    camera.setLensShift({0.5f, -0.25f});
    expectNear(camera.worldToScreenPoint({0, 0, 0}), {270 + 135, 480 - 120, 10});
    expectNear(camera.worldToScreenPoint({1, 2, 0}), before + glm::vec3(135, -120, 0));
    for (const glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(1.5f, -2, 3)}) {
        const glm::vec3 screen = camera.worldToScreenPoint(world);
        expectNear(camera.screenToWorldPoint(screen), world);
        const Ray ray = camera.screenPointToRay(glm::vec2(screen));
        expectNear(ray.origin + ray.direction * glm::dot(world - ray.origin, ray.direction), world);
    }
}

TEST_F(CameraTest, MainPrefersTheTaggedActiveCamera) {
    EXPECT_EQ(Camera::main(scene), nullptr);
    SceneObject& other = scene.createObject("other");
    Camera& untagged = other.addComponent<Camera>();
    EXPECT_EQ(Camera::main(scene), &untagged);
    Camera& tagged = addCamera({0, 0, -10});
    EXPECT_EQ(Camera::main(scene), &tagged);
    // An inactive object's camera is passed over even with the tag, so the choice falls back to
    // the untagged one.
    tagged.object().setActive(false);
    EXPECT_EQ(Camera::main(scene), &untagged);
    // The tagged camera still exists but is inactive, so no candidate remains once this one is
    // gone.
    scene.destroyImmediate(other);
    EXPECT_EQ(Camera::main(scene), nullptr) << "a destroyed camera is forgotten";
    {
        Scene another;
        another.createObject("camera").addComponent<Camera>();
        EXPECT_EQ(Camera::main(scene), nullptr) << "another scene's camera is not this one's";
    }
}

} // namespace
