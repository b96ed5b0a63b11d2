/*
 * Checks that a FreeRotateHandle brings its object back to a stored world rotation each time the
 * scene runs a frame, whatever its parent does, and that enabling stores the current one.
 */
#include "game/util/FreeRotateHandle.hpp"

#include "engine/core/Rotation.hpp"
#include "engine/core/Scene.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A quaternion and its negative are the same rotation, hence the absolute value.
void expectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    EXPECT_NEAR(std::fabs(glm::dot(actual, expected)), 1.0f, 1e-6f);
}

TEST(FreeRotateHandleTest, KeepsTheWorldRotationTakenWhenEnabled) {
    engine::Scene scene;
    engine::SceneObject& parent = scene.createObject("parent");
    engine::SceneObject& child = parent.createChild("handle");
    const glm::quat start = engine::eulerToQuat({0, 0, 30});
    child.transform().setRotation(start);
    FreeRotateHandle& handle = child.addComponent<FreeRotateHandle>();
    expectSameRotation(handle.rot, start);

    parent.transform().setRotation(engine::eulerToQuat({10, 0, 90}));
    scene.frame(1.0f / 60);
    expectSameRotation(child.transform().rotation(), start);

    handle.rot = engine::eulerToQuat({0, 45, 0});
    scene.frame(1.0f / 60);
    expectSameRotation(child.transform().rotation(), handle.rot);

    // Enabling again takes the rotation the object has by then.
    handle.setEnabled(false);
    // The stored value is still the 45 degree turn here, so finding start in it afterwards proves
    // that it was read anew.
    child.transform().setRotation(start);
    handle.setEnabled(true);
    expectSameRotation(handle.rot, start);
}

} // namespace
