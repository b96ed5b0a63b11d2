/*
 * Checks a tool that copies chosen kinds of components from the objects under one root to the
 * objects of the same name under another. Each test builds its source objects, sets the flags of
 * the kinds to copy, calls CopyComponents() and inspects the target and the captured log. Hinge
 * joints need more care than the other kinds, because their link to a rigid body has to be found
 * again by name among the targets, which makes the order of the source objects matter.
 */
#include "game/util/CopyComponentsByGOName.hpp"

#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/platform/Log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::HingeJoint;
using engine::RigidBody;
using engine::SceneObject;

// A source rig and a target model that share object names. The model has two objects named
// "Arm" and one "Hidden" object that only the rig has inactive.
class CopyComponentsByGONameTest : public ::testing::Test {
protected:
    engine::Scene scene;
    SceneObject& rig = scene.createObject("Rig");
    SceneObject& model = scene.createObject("Model");
    CopyComponentsByGOName& tool =
        scene.createObject("tool").addComponent<CopyComponentsByGOName>();
    engine::LogCapture log;

    // Gives the model its objects but no components, and leaves the rig empty for each test to
    // fill.
    void SetUp() override {
        tool.fromGO = &rig.transform();
        tool.toGO = &model.transform();
        model.createChild("Arm");
        model.createChild("Body").createChild("Arm");
        model.createChild("Hidden");
    }

    [[nodiscard]] std::vector<SceneObject*> targets(const std::string& name) const {
        std::vector<SceneObject*> out;
        if (SceneObject* first = model.findChild(name))
            out.push_back(first);
        // The lookup above yields one object, so the second Arm, the one under Body, is fetched
        // through its parent.
        if (name == "Arm")
            out.push_back(model.findChild("Body")->findChild("Arm"));
        return out;
    }
};

TEST_F(CopyComponentsByGONameTest, CopiesTheChosenKindsToEveryTargetOfTheSameName) {
    SceneObject& arm = rig.createChild("Arm");
    auto& box = arm.addComponent<BoxCollider>();
    box.size = {1, 2, 3};
    box.center = {0, 1, 0};
    auto& body = arm.addComponent<RigidBody>();
    body.isKinematic = true;
    // Given a value of its own so that the check below can tell a copied mass from the default
    // one.
    body.mass = 7.0f;
    SceneObject& bodyObject = rig.createChild("Body");
    auto& capsule = bodyObject.addComponent<CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.center = {0, 0.5f, 0};
    capsule.height = 1.5f;
    capsule.direction = 2;
    SceneObject& hidden = rig.createChild("Hidden");
    hidden.addComponent<BoxCollider>();
    // The model's object of this name stays active, so a missing copy there comes from the state
    // of the source.
    hidden.setActive(false);
    tool.copyBoxColl = tool.copyCapsuleColl = tool.copyRigidbody = true;

    tool.CopyComponents();

    // A single source Arm must reach both Arms of the model. The ASSERT_NE checks leave the test
    // before a missing copy would be dereferenced.
    for (SceneObject* target : targets("Arm")) {
        const auto* copy = target->getComponent<BoxCollider>();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->size, glm::vec3(1, 2, 3));
        EXPECT_EQ(copy->center, glm::vec3(0, 1, 0));
        const auto* copiedBody = target->getComponent<RigidBody>();
        ASSERT_NE(copiedBody, nullptr);
        EXPECT_TRUE(copiedBody->isKinematic);
        EXPECT_FLOAT_EQ(copiedBody->mass, RigidBody{}.mass) << "only the kinematic flag is copied";
    }
    const auto* copiedCapsule = model.findChild("Body")->getComponent<CapsuleCollider>();
    ASSERT_NE(copiedCapsule, nullptr);
    EXPECT_FLOAT_EQ(copiedCapsule->radius, 0.3f);
    EXPECT_EQ(copiedCapsule->center, glm::vec3(0, 0.5f, 0));
    EXPECT_FLOAT_EQ(copiedCapsule->height, 1.5f);
    EXPECT_EQ(copiedCapsule->direction, 2);
    EXPECT_EQ(model.findChild("Hidden")->getComponent<BoxCollider>(), nullptr)
        << "inactive source objects are skipped";
    // The whole list is compared, so a second message, for instance one per object, would fail.
    EXPECT_EQ(log.debugLines(), std::vector<std::string>{"Copy done!"});
    EXPECT_TRUE(log.errorLines().empty());
}

TEST_F(CopyComponentsByGONameTest, KindsNotChosenAreNotCopiedAndASecondRunAddsAgain) {
    SceneObject& arm = rig.createChild("Arm");
    arm.addComponent<BoxCollider>();
    // Present in the source but not chosen, which shows that the flag decides and not the presence
    // of the component.
    arm.addComponent<RigidBody>();
    tool.copyBoxColl = true;
    tool.CopyComponents();
    // Copying does not look for earlier copies: after two runs each Arm holds two boxes.
    tool.CopyComponents();
    for (SceneObject* target : targets("Arm")) {
        EXPECT_EQ(target->getComponents<BoxCollider>().size(), 2u);
        EXPECT_EQ(target->getComponent<RigidBody>(), nullptr);
    }
}

TEST_F(CopyComponentsByGONameTest, HingeJointsConnectToTheTargetBodyOfTheSameName) {
    // In the second row the model's Body has no rigid body yet when the joint on Arm is copied, so
    // the joint stays unconnected without an error. In the third row the model has no object
    // called Tail, which gives one error line. The joint itself is copied in all four rows.
    struct Case {
        const char* name;
        bool bodyFirst;       // the connected body's object comes before the joint's
        const char* bodyName; // name of the connected body's object in the rig
        bool connectSource;
        bool expectConnected;
        std::vector<std::string> errors;
    } cases[] = {
        {"body copied before the joint", true, "Body", true, true, {}},
        {"body copied after the joint: unconnected, no error", false, "Body", true, false, {}},
        {"no target of that name",
         true,
         "Tail",
         true,
         false,
         {"FindByName: Rigidbody Tail not found"}},
        {"an unconnected source joint", true, "Body", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a rig with its own order of children, so it gets a scene and a tool of
        // its own.
        engine::Scene s;
        SceneObject& from = s.createObject("Rig");
        SceneObject& to = s.createObject("Model");
        auto& copier = s.createObject("tool").addComponent<CopyComponentsByGOName>();
        copier.fromGO = &from.transform();
        copier.toGO = &to.transform();
        copier.copyRigidbody = copier.copyHingeJoint = true;
        to.createChild("Body");
        to.createChild("Arm");

        // Children are made in the order the row asks for: either the body's object now, or after
        // Arm, with the null pointer marking that it is still to come.
        SceneObject* bodyObject = c.bodyFirst ? &from.createChild(c.bodyName) : nullptr;
        auto& joint = from.createChild("Arm").addComponent<HingeJoint>();
        if (!bodyObject)
            bodyObject = &from.createChild(c.bodyName);
        // The component is added after the joint in both orders, so the rows differ in the order
        // of the objects and not of their components.
        auto& body = bodyObject->addComponent<RigidBody>();
        joint.setConnectedBody(c.connectSource ? &body : nullptr);
        // Set against the value expected of the copy, which shows that this flag is not taken over
        // while the axis and limits are.
        joint.autoConfigureConnectedAnchor = false;
        joint.axis = {0, 0, 1};
        joint.useLimits = true;
        joint.limits.min = -30.0f;
        joint.limits.max = 45.0f;
        joint.limits.bounciness = 0.5f;

        // Lives for one row, so the errors of one case cannot be counted in the next.
        engine::LogCapture capture;
        copier.CopyComponents();

        const auto* copy = to.findChild("Arm")->getComponent<HingeJoint>();
        ASSERT_NE(copy, nullptr);
        // A connection must lead to the body in the model; a pointer to the rig's own body would
        // fail here.
        if (c.expectConnected)
            EXPECT_EQ(copy->connectedBody(), to.findChild("Body")->getComponent<RigidBody>());
        else
            EXPECT_EQ(copy->connectedBody(), nullptr);
        EXPECT_TRUE(copy->autoConfigureConnectedAnchor);
        EXPECT_EQ(copy->axis, glm::vec3(0, 0, 1));
        EXPECT_TRUE(copy->useLimits);
        EXPECT_FLOAT_EQ(copy->limits.min, -30.0f);
        EXPECT_FLOAT_EQ(copy->limits.max, 45.0f);
        EXPECT_FLOAT_EQ(copy->limits.bounciness, 0.5f);
        EXPECT_EQ(capture.errorLines(), c.errors);
    }
}

} // namespace
