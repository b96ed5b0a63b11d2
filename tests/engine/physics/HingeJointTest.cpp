/*
 * Checks that a joint never hands out a body that has been destroyed: connectedBody reads as
 * nullptr once the body goes, whether alone or with its object, and after the connection is
 * cleared.
 */
#include "engine/physics/HingeJoint.hpp"

#include "engine/core/Scene.hpp"
#include "engine/physics/RigidBody.hpp"

#include <gtest/gtest.h>

using namespace engine;

TEST(HingeJointTest, ConnectedBodyReadsAsNoneOnceTheBodyIsGone) {
    Scene scene;
    auto& joint = scene.createObject("door").addComponent<HingeJoint>();
    EXPECT_EQ(joint.connectedBody(), nullptr);

    SceneObject& frame = scene.createObject("frame");
    auto& body = frame.addComponent<RigidBody>();
    joint.setConnectedBody(&body);
    EXPECT_EQ(joint.connectedBody(), &body);

    scene.destroyImmediate(body);
    frame.addComponent<RigidBody>(); // a new body on the same object is another body
    EXPECT_EQ(joint.connectedBody(), nullptr);

    // Connects the second body, as the joint did not pick it up by itself.
    joint.setConnectedBody(frame.getComponent<RigidBody>());
    scene.destroyImmediate(frame);
    EXPECT_EQ(joint.connectedBody(), nullptr);

    joint.setConnectedBody(nullptr);
    EXPECT_EQ(joint.connectedBody(), nullptr);
}
