// Physics parts added and removed while the scene runs, as the crane and the cargo do.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

using namespace physics_test;
using engine::RigidBody;

TEST(RunTimeChanges, ConstantForcePushesUntilItIsRemoved) {
    PhysicsScene p;
    engine::SceneObject& box = p.box("Box", {0, 10, 0}, vec3(1.0f), 2);
    auto& lift = box.add_component<engine::ConstantForce>();
    lift.force = {0, 2 * 9.81f, 0}; // exactly its weight
    p.run(1.0f);
    // The tight tolerance demands that the force acts from the very first step: one missed step
    // would leave 0.2 m/s downwards and a drift of 0.2 m in this second.
    EXPECT_NEAR(box.node().position().y, 10.0f, 1e-3f);
    lift.force = {4, 2 * 9.81f, 0};  // changed at run time: 2 m/s² sideways
    p.run(1.0f);
    EXPECT_NEAR(box.get_component<RigidBody>()->velocity().x, 2.0f, 0.05f);
    p.scene().destroy(lift);
    p.run(1.0f);
    EXPECT_NEAR(box.get_component<RigidBody>()->velocity().y, -9.81f, 0.2f);
    // Removing the force ends the acceleration, not the motion: the 2 m/s gained earlier stays,
    // and another second of push would have made it 4.
    EXPECT_NEAR(box.get_component<RigidBody>()->velocity().x, 2.0f, 0.05f); // no push left over
    EXPECT_EQ(p.world().stats().forces, 0u);
}

TEST(RunTimeChanges, RemovingAJointLeavesAFreeBodyAndNoConstraint) {
    PhysicsScene p;
    engine::SceneObject& hook = p.box("Hook", {0, 20, 0}, vec3(0.5f), 10);
    p.run(0.02f);
    // Taken after a first run so that the hook's own body is already counted and any later
    // difference comes from the joints.
    auto before = p.world().stats();
    for (int round = 0; round < 3; ++round) {
        // Neither joint names a connected body, so both tie the hook to the world.
        auto& joint = hook.add_component<engine::ConfigurableJoint>();
        joint.x_motion = joint.y_motion = joint.z_motion = engine::JointMotion::Locked;
        auto& sling = hook.add_component<engine::FixedJoint>();
        p.run(0.5f);
        EXPECT_NEAR(hook.node().position().y, 20.0f, 0.01f); // held
        EXPECT_EQ(p.world().stats().bullet_constraints, before.bullet_constraints + 2);
        p.scene().destroy(joint);
        p.scene().destroy(sling);
        // Stats are compared after a step, by which time the removed joints must have left the
        // world.
        p.h.step();
        EXPECT_EQ(p.world().stats().joints, before.joints);
        EXPECT_EQ(p.world().stats().bullet_constraints, before.bullet_constraints);
        p.run(0.5f);
        EXPECT_LT(hook.get_component<RigidBody>()->velocity().y, -4.0f); // falling freely
        // Each round ends with the hook falling. Without putting it back at rest at y = 20, the
        // next round's check that it is held there would fail.
        hook.node().set_position({0, 20, 0});
        hook.get_component<RigidBody>()->set_velocity(vec3(0.0f));
    }
}

TEST(RunTimeChanges, DestroyingABodyUnderItsJointsAndWheelsIsSafe) {
    PhysicsScene p;
    p.ground();
    engine::SceneObject& boom = p.box("Boom", {0, 10, 0}, vec3(1.0f), 10);
    boom.get_component<RigidBody>()->set_kinematic(true);
    engine::SceneObject& hook = p.box("Hook", {0, 8, 0}, vec3(0.5f), 10);
    auto& rope = hook.add_component<engine::ConfigurableJoint>();
    // The joint keeps a pointer to the boom's body, which is destroyed below while the joint still
    // lives.
    rope.connected_body = boom.get_component<RigidBody>();
    rope.x_motion = rope.z_motion = engine::JointMotion::Locked;
    rope.y_motion = engine::JointMotion::Limited; // limit 0: held where it is
    p.object("Wheel", {0, -0.5f, 0}, &hook.node()).add_component<engine::WheelCollider>();
    p.run(0.5f);
    p.scene().destroy(*boom.get_component<RigidBody>()); // the rope's far end: now tied to the world
    p.run(0.5f);
    EXPECT_NEAR(hook.node().position().y, 8.0f, 0.05f);
    p.scene().destroy(*hook.get_component<RigidBody>()); // the joint's and the wheel's own body
    p.run(0.5f);
    // The joint component still exists on the hook, but with no body of its own to hold it may
    // keep no Bullet constraint.
    EXPECT_EQ(p.world().stats().bullet_constraints, 0);
    // Destroying the object takes its joint and its child's wheel with it, so their counts are
    // checked from here on and not before.
    p.scene().destroy(hook);
    p.run(0.1f);
    EXPECT_EQ(p.world().stats().joints, 0u);
    EXPECT_EQ(p.world().stats().wheels, 0u);
}

TEST(RunTimeChanges, CollidersAndBodiesComeAndGoWithoutLeftovers) {
    PhysicsScene p;
    p.ground();
    p.run(0.1f);
    // The baseline includes the ground. The truck object stays to the end, but empty, so it must
    // add nothing.
    auto empty = p.world().stats();
    engine::SceneObject& truck = p.object("Truck", {0, 2, 0});
    // Repetition makes leaks plain: one object left behind per round would show up as 20.
    for (int round = 0; round < 20; ++round) {
        auto& body = truck.add_component<RigidBody>();
        engine::SceneObject& part = p.object("Part", {0, 0.5f, 0}, &truck.node());
        auto& box = part.add_component<engine::BoxCollider>();
        auto& ball = truck.add_component<engine::SphereCollider>();
        // Even rounds use a trigger and odd rounds a solid ball, so both kinds go through the same
        // changes.
        ball.is_trigger = round % 2 == 0;
        p.h.step(2);
        box.size = {2, 0.5f, 3}; // resized while in use
        p.h.step(2);
        // The body goes before its colliders, which forces them to be taken out of its shape and
        // registered by themselves before they are removed too.
        p.scene().destroy(body); // its colliders become static scenery
        p.h.step(2);
        p.scene().destroy(part);
        p.scene().destroy(ball);
        p.h.step(2);
    }
    EXPECT_EQ(p.world().stats().bullet_objects, empty.bullet_objects);
    EXPECT_EQ(p.world().stats().colliders, empty.colliders);
    EXPECT_EQ(p.world().stats().bodies, empty.bodies);
}

TEST(RunTimeChanges, ColliderUnderAMovingPartOfABodyFollowsIt) {
    PhysicsScene p;
    engine::SceneObject& crane = p.box("Crane", {0, 0, 0}, vec3(1.0f), 1000);
    crane.get_component<RigidBody>()->set_kinematic(true);
    engine::SceneObject& arm = p.object("Arm", {0, 1, 0}, &crane.node());
    engine::SceneObject& tip = p.object("Tip", {0, 0, 4}, &arm.node());
    tip.add_component<engine::BoxCollider>();
    p.run(0.1f);
    arm.node().set_local_rotation(engine::euler(0, 90, 0)); // slew: the tip swings to +x
    p.h.step(2);
    engine::RaycastHit hit;
    // With the arm turned by 90 degrees the tip is at (4, 1, 0), and its unit box has its top at
    // 1.5. The ray at x = 4 passes well clear of the crane's own box.
    ASSERT_TRUE(p.world().raycast({4, 10, 0}, {0, -1, 0}, 20, hit));
    EXPECT_EQ(hit.collider, tip.get_component<engine::BoxCollider>());
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);
}

// A collider belongs to the body above it whenever its object (or an ancestor) changes parent,
// even while nothing else about it changes.
TEST(RunTimeChanges, AColliderMovedUnderABodyJoinsItAndLeavesItWhenMovedOut) {
    PhysicsScene p;
    engine::SceneObject& cart = p.box("Cart", {0, 50, 0}, vec3(1.0f), 10);
    cart.get_component<RigidBody>()->set_kinematic(true);
    engine::SceneObject& holder = p.object("Holder", {20, 50, 0});
    engine::SceneObject& plank = p.object("Plank", {0, 0, 0}, &holder.node());
    plank.add_component<engine::BoxCollider>();
    p.run(0.1f);
    auto plank_hit = [&](vec3 above) {
        engine::RaycastHit hit;
        // Checks which collider was hit, so another object under the ray can't pass for the plank.
        return p.world().raycast(above, {0, -1, 0}, 20, hit) && hit.collider == plank.get_component<engine::BoxCollider>();
    };
    ASSERT_TRUE(plank_hit({20, 55, 0}));
    holder.node().set_parent(&cart.node()); // the plank's ancestry changes, the plank itself does not
    p.h.step(2);
    // Moving the cart 30 m along z must take the plank from (20, 50, 0) to (20, 50, 30), since
    // reparenting kept its place in the world.
    cart.node().set_position({0, 50, 30});
    p.h.step(2);
    EXPECT_TRUE(plank_hit({20, 55, 30})) << "carried with the cart";
    EXPECT_EQ(plank.get_component<engine::BoxCollider>()->owner(), cart.get_component<RigidBody>()) << "part of its shape";
    holder.node().set_parent(nullptr);
    p.h.step(2);
    // The cart goes back without the plank. A plank still in the cart's shape would return to z =
    // 0 and the ray at z = 30 would miss.
    cart.node().set_position({0, 50, 0});
    p.h.step(2);
    EXPECT_TRUE(plank_hit({20, 55, 30})) << "left where it was let go";
    EXPECT_EQ(plank.get_component<engine::BoxCollider>()->owner(), nullptr) << "static scenery again";
}

TEST(RunTimeChanges, NothingSurvivesASceneChange) {
    PhysicsScene p;
    p.ground();
    p.box("Box", {0, 3, 0});
    p.run(0.5f);
    // Replaces the scene while a ground and a live body are in it. The world is queried and
    // stepped afterwards, so it must outlast the scene and be empty.
    p.h.engine().set_scene(std::make_unique<engine::Scene>(p.h.engine(), "next"));
    auto s = p.world().stats();
    EXPECT_EQ(s.bullet_objects, 0);
    EXPECT_EQ(s.bodies, 0u);
    p.run(0.5f);
}
