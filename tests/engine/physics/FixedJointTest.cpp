/*
 * Checks that a FixedJoint keeps two bodies at the relative pose they had when joined, first with
 * a kinematic body leading and then with both falling freely.
 */
#include "engine/physics/FixedJoint.h"

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

using namespace physics_test;
using engine::FixedJoint;
using engine::RigidBody;

TEST(FixedJoint, CarriesItsBodyWithTheConnectedBody) {
    PhysicsScene p;
    engine::SceneObject& carrier = p.box("Carrier", {0, 10, 0}, vec3(0.5f), 20);
    carrier.get_component<RigidBody>()->set_kinematic(true);
    engine::SceneObject& cargo = p.box("Cargo", {0, 8, 0.5f}, {2, 1, 1}, 300);
    p.run(0.02f);
    auto& sling = cargo.add_component<FixedJoint>();
    sling.connected_body = carrier.get_component<RigidBody>();
    // The carrier is not yet turned, so this world offset is also the offset in its own frame, and
    // can be rotated with it below.
    vec3 offset = cargo.node().position() - carrier.node().position();
    for (int i = 0; i < 120; ++i) { // 3 m sideways and a quarter turn over two seconds
        carrier.node().translate({3.0f / 120, 0, 0}, true);
        carrier.node().rotate({0, 90.0f / 120, 0}, true);
        p.h.step();
    }
    // Gives the cargo time to settle after the last move before its pose is measured.
    p.run(0.5f);
    vec3 expected = carrier.node().position() + carrier.node().rotation() * offset;
    EXPECT_LT(glm::distance(cargo.node().position(), expected), 0.05f);
    EXPECT_LT(engine::angle_between(cargo.node().rotation(), carrier.node().rotation()), 1.0f);
}

TEST(FixedJoint, JoinsTwoDynamicBodiesIntoOneFallingPair) {
    PhysicsScene p;
    p.ground();
    engine::SceneObject& a = p.box("A", {0, 3, 0});
    engine::SceneObject& b = p.box("B", {2.5f, 3, 0}); // held out to the side, a metre clear
    b.add_component<FixedJoint>().connected_body = a.get_component<RigidBody>();
    // Half a second of free fall covers about 1.2 m, from y = 3 to about 1.8. Neither box has
    // reached the ground, so the joint alone keeps them level and apart.
    p.run(0.5f);
    EXPECT_NEAR(glm::distance(a.node().position(), b.node().position()), 2.5f, 0.02f);
    EXPECT_NEAR(a.node().position().y, b.node().position().y, 0.02f);
    EXPECT_LT(a.node().position().y, 2.0f); // falling together
}
