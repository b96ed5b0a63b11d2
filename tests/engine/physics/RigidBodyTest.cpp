/*
 * Checks how a body moves: gravity, forces, impulses, drag and spin feed its velocities, and the
 * fixed step turns those into the object's position and rotation. Most tests set up a body, run
 * whole steps through the scene's frame and compare with values worked out by hand; those on
 * impulses and movePosition also read the body before any step. The last test puts the parts
 * together from inside a routine.
 */
#include "engine/physics/RigidBody.hpp"

#include "engine/core/Rotation.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace engine;

namespace {

// Has to equal the scene's fixed step, since the tests count on one physics step for each frame of
// this length. Fifty steps make one second.
constexpr float kStep = 0.02f;
constexpr float kG = 9.81f;

void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class RigidBodyTest : public ::testing::Test {
protected:
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            scene.frame(kStep);
    }
    Scene scene;
    // Declared after the scene because members are initialised in order and this one is made by
    // the scene.
    SceneObject& object = scene.createObject("body");
};

TEST_F(RigidBodyTest, FallsUnderGravityOnTheFixedStepOnly) {
    auto& body = object.addComponent<RigidBody>();
    object.transform().setPosition({1, 2, 3});
    scene.frame(kStep / 2); // no fixed step due yet
    expectNear(body.position(), {1, 2, 3});
    scene.frame(kStep / 2);
    // Semi-implicit Euler: after n steps v = -g n dt and y = -g dt² n (n + 1) / 2.
    expectNear(body.velocity, {0, -kG * kStep, 0});
    // With the step above this makes 50, or one second: the fall is 9.81 * 0.0004 * 1275 = 5.003,
    // not the 4.905 of exact free fall, so the tolerance tells the two apart.
    steps(49);
    expectNear(body.velocity, {0, -kG, 0});
    expectNear(body.position(), {1, 2 - kG * kStep * kStep * 50 * 51 / 2, 3});
    expectNear(object.transform().eulerAngles(), {0, 0, 0});
}

TEST_F(RigidBodyTest, StaysPutWhenNothingMovesIt) {
    struct Case {
        const char* name;
        std::function<void(RigidBody&)> setUp;
    } cases[] = {
        {"kinematic", [](RigidBody& b) { b.isKinematic = true; }},
        {"without gravity", [](RigidBody& b) { b.useGravity = false; }},
        {"disabled", [](RigidBody& b) { b.setEnabled(false); }},
        {"on an inactive object", [](RigidBody& b) { b.object().setActive(false); }},
    };
    // The objects share the fixture's scene, so bodies of earlier rows are stepped along with the
    // new one. A body that did fall would be 0.216 down after 10 steps, far outside the tolerance.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& o = scene.createObject(c.name);
        auto& body = o.addComponent<RigidBody>();
        c.setUp(body);
        steps(10);
        expectNear(o.transform().position(), {0, 0, 0});
    }
}

TEST_F(RigidBodyTest, ForceActsForOneStepAndImpulseAtOnce) {
    auto& body = object.addComponent<RigidBody>();
    body.mass = 2.0f;
    body.addForce({0, 2 * kG, 0}); // holds the body up for one step
    body.addForce({4, 0, 0}, ForceMode::Impulse);
    // The impulse shows at once as 4 / 2 = 2 along x, while the force waits for the step. There
    // its 2 * kG on a mass of 2 cancels gravity exactly, and it is then used up, so the second
    // step falls freely.
    expectNear(body.velocity, {2, 0, 0});
    steps(1);
    expectNear(body.velocity, {2, 0, 0});
    steps(1);
    expectNear(body.velocity, {2, -kG * kStep, 0});
}

TEST_F(RigidBodyTest, DragSlowsTheBody) {
    auto& body = object.addComponent<RigidBody>();
    body.useGravity = false;
    body.drag = 5.0f;
    body.velocity = {0, 0, 10};
    steps(1);
    // Drag divides the speed by 1 + drag * dt: 10 / 1.1 = 9.09. Multiplying by 1 - drag * dt would
    // give 9.0 instead.
    expectNear(body.velocity, {0, 0, 10 / (1 + 5 * kStep)});
}

// Spin is the inverse inertia applied to r x F, at a mass of 1. A cube with edge 2 has I = (4 + 4)
// / 12 = 2/3, so a torque of 0.5 gives 0.75, whether the size comes from the collider or from the
// scale. The rod has 1/6 about its long axis and 17/12 about the others, hence the factors 6 and
// 12/17 in its row.
TEST_F(RigidBodyTest, OffCentreImpulseSpinsByTheBodysInertia) {
    const float s30 = 0.5f, c30 = std::sqrt(3.0f) / 2;
    struct Case {
        const char* name;
        glm::vec3 boxSize; // zero: no box collider
        glm::vec3 scale;
        glm::vec3 euler;
        glm::vec3 offset;
        glm::vec3 impulse;
        glm::vec3 spin;
    } cases[] = {
        // Unit cube: I = 1/6 about every axis; r x F = (0, 0, 0.5).
        {"through the centre", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 5, -5}, {0, 0, 0}},
        {"unit cube", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0.5f, 0, 0}, {0, 1, 0}, {0, 0, 3}},
        {"box collider twice as big",
         {2, 2, 2},
         {1, 1, 1},
         {0, 0, 0},
         {0.5f, 0, 0},
         {0, 1, 0},
         {0, 0, 0.75f}},
        {"scaled object", {1, 1, 1}, {2, 2, 2}, {0, 0, 0}, {0.5f, 0, 0}, {0, 1, 0}, {0, 0, 0.75f}},
        // A rod along x turned 30 degrees about z; a torque about y turns it mostly about its
        // short axes and tips it towards its long axis.
        {"turned rod",
         {4, 1, 1},
         {1, 1, 1},
         {0, 0, 30},
         {0, 0, 1},
         {1, 0, 0},
         glm::vec3(0, 12.0f / 17, 0) + (6 - 12.0f / 17) * s30 * glm::vec3(c30, s30, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& o = scene.createObject(c.name);
        o.transform().setPosition({1, 1, 1});
        o.transform().setLocalScale(c.scale);
        o.transform().setEulerAngles(c.euler);
        // Without a box collider the body is expected to spin like a unit cube.
        if (c.boxSize != glm::vec3(0.0f))
            o.addComponent<BoxCollider>().size = c.boxSize;
        auto& body = o.addComponent<RigidBody>();
        body.addForceAtPosition(c.impulse, body.position() + c.offset, ForceMode::Impulse);
        // The full impulse goes into the velocity wherever it strikes; the offset only adds spin.
        // No step has run, so gravity has no part in either value.
        expectNear(body.velocity, c.impulse);
        expectNear(body.angularVelocity, c.spin);
    }
}

TEST_F(RigidBodyTest, SpinTurnsTheObject) {
    auto& body = object.addComponent<RigidBody>();
    body.useGravity = false;
    // Any angular drag would leave the turn short of 90 degrees. The spin is about 7.85 radians
    // per second, held for 0.2 seconds.
    body.angularDrag = 0.0f;
    body.angularVelocity = {0, 0, glm::radians(90.0f) / (10 * kStep)};
    steps(10);
    // A quarter turn about z takes +x to +y.
    expectNear(object.transform().rotation() * glm::vec3(1, 0, 0), {0, 1, 0});
}

TEST_F(RigidBodyTest, MovePositionPlacesTheBodyInWorldSpace) {
    SceneObject& parent = scene.createObject("parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setLocalScale({2, 2, 2});
    SceneObject& child = parent.createChild("child");
    auto& body = child.addComponent<RigidBody>();
    body.velocity = {0, 1, 0};
    body.movePosition({1, 2, 3});
    expectNear(body.position(), {1, 2, 3});
    // The target goes through the parent's placement backwards: (1 - 10) / 2 = -4.5, 2 / 2 = 1 and
    // 3 / 2 = 1.5.
    expectNear(child.transform().localPosition(), {-4.5f, 1, 1.5f});
    expectNear(body.velocity, {0, 1, 0});
}

// A tile knocked off the board: its collider goes, a body is added while it plays, and one
// physics step later it is nudged back and struck off centre.
struct Knockable : Component {
    Routine knockOff() {
        getComponent<BoxCollider>()->setEnabled(false);
        auto& body = object().addComponent<RigidBody>();
        // The part above runs inside startRoutine, before any frame. The rest runs once the next
        // fixed step has moved the body, so afterStep already holds one step of falling.
        co_await nextFixedStep();
        afterStep = body.position();
        body.movePosition(body.position() + 0.3333f * glm::vec3(0, 0, -1));
        // The offset (0.3, 0.2, 0.1) and the impulse give a torque of (-1.5, 1.5, 1.5), so the
        // tile tumbles about all three axes.
        body.addForceAtPosition({0, 5, -5}, body.position() + glm::vec3(0.3f, 0.2f, 0.1f),
                                ForceMode::Impulse);
    }
    glm::vec3 afterStep{0.0f};
};

TEST_F(RigidBodyTest, BodyAddedByARoutineTumblesAfterTheNextStep) {
    object.addComponent<BoxCollider>();
    auto& tile = object.addComponent<Knockable>();
    tile.startRoutine(tile.knockOff());
    // No frame has run yet, so a miss shows that the routine has already switched the collider
    // off.
    EXPECT_FALSE(scene.physics().raycast(Ray{{0, 0, -10}, {0, 0, 1}}, 200, LayerMask::everything));
    steps(1);
    auto* body = object.getComponent<RigidBody>();
    ASSERT_NE(body, nullptr);
    expectNear(tile.afterStep, {0, -kG * kStep * kStep, 0});
    // The impulse came after this step's movement, so z holds the nudge alone.
    EXPECT_NEAR(body->position().z, -0.3333f, 1e-5f);
    EXPECT_GT(glm::length(body->angularVelocity), 1.0f);
    // The body moves at -5 along z for 0.1 seconds, about 0.5 further; the bound of 0.4 leaves
    // room for drag. Upwards it starts at about 4.8, which gravity barely slows in that time.
    steps(5);
    EXPECT_GT(body->position().y, tile.afterStep.y);
    EXPECT_LT(body->position().z, -0.3333f - 0.4f);
    // The dot product with the identity is the cosine of half the angle turned, so below 0.999
    // means more than about 5 degrees. The absolute value is needed because q and -q are the same
    // rotation.
    EXPECT_LT(std::abs(glm::dot(object.transform().rotation(), glm::quat(1, 0, 0, 0))), 0.999f);
}

} // namespace
