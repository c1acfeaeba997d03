/*
 * Each test builds its own PhysicsScene, puts colliders and a RigidBody on scene objects, advances
 * time and compares node poses and body velocities with figures worked out by hand. The node and
 * the Bullet body are two views of one pose: a dynamic body writes to its node, while a kinematic
 * body or a node moved from outside drives the body. Changes made through components or nodes are
 * therefore checked after some simulated time. Frames last 1/60 s and physics steps 0.02 s, so a
 * single frame may hold no step at all. The last two tests share a small component that pushes on
 * its body in every fixed update.
 */
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/SphereCollider.h"
#include <BulletDynamics/Dynamics/btRigidBody.h>

using namespace physics_test;
using engine::RigidBody;

TEST(RigidBody, FallsAndLandsOnTheGround) {
    PhysicsScene p;
    p.ground();
    engine::SceneObject& box = p.box("Box", {0, 5, 0});
    p.run(0.5f);
    float mid = box.node().position().y;
    // An ideal fall of 0.5 s covers 0.5·9.81·0.25 = 1.23 m. The factor 0.2 in place of 0.25 asks
    // for 0.98 m, which leaves slack for the step size.
    EXPECT_LT(mid, 5.0f - 0.5f * 9.81f * 0.2f); // clearly falling by then
    EXPECT_LT(box.get_component<RigidBody>()->velocity().y, -3.0f);
    // The 4.5 m drop takes about 0.96 s, so most of this run is time for the box to settle.
    p.run(3.0f);
    EXPECT_NEAR(box.node().position().y, 0.5f, 0.03f); // resting on its bottom face
    EXPECT_NEAR(glm::length(box.get_component<RigidBody>()->velocity()), 0.0f, 0.05f);
}

TEST(RigidBody, FreeFallFollowsGravity) {
    PhysicsScene p;
    engine::SceneObject& ball = p.object("Ball", {0, 100, 0});
    ball.add_component<engine::SphereCollider>();
    ball.add_component<RigidBody>().angular_drag = 0.0f;
    p.run(1.0f); // 50 steps
    float t = 1.0f;
    // Updating velocity before position, as Bullet does, falls slightly too far: over 50 steps the
    // sum is 5.00 m instead of 4.905 m. The tolerance of 0.15 covers that 0.1 m, while the
    // velocity has no such error and is held to 0.01.
    EXPECT_NEAR(ball.node().position().y, 100.0f - 0.5f * 9.81f * t * t, 0.15f);
    EXPECT_NEAR(ball.get_component<RigidBody>()->velocity().y, -9.81f * t, 0.01f);
}

TEST(RigidBody, KinematicBodyStaysExactlyWhereItsNodeIsPlaced) {
    PhysicsScene p;
    p.ground();
    engine::SceneObject& k = p.box("Platform", {0, 3, 0}, {2, 0.2f, 2}, 10);
    k.get_component<RigidBody>()->set_kinematic(true);
    vec3 spot{1.25f, 2.5f, -0.75f};
    quat turn = engine::euler(10, 20, 30);
    k.node().set_pose(spot, turn);
    p.run(1.0f);
    // Exact equality is intended: a kinematic node is the source of the pose, so nothing may be
    // written back to it, not even its own value rounded by a trip through Bullet. The body's copy
    // below is compared with a small tolerance.
    EXPECT_EQ(k.node().position(), spot);
    EXPECT_EQ(k.node().rotation(), turn);
    vec3 body = engine::from_bt(k.get_component<RigidBody>()->bullet()->getCenterOfMassPosition());
    EXPECT_NEAR(glm::distance(body, spot), 0.0f, 1e-5f);
}

TEST(RigidBody, KinematicBodyMovedByItsNodeCarriesWhatRestsOnIt) {
    PhysicsScene p;
    engine::SceneObject& lift = p.box("Lift", {0, 0, 0}, {4, 0.5f, 4}, 100);
    lift.get_component<RigidBody>()->set_kinematic(true);
    // Half the lift (0.25) plus half the crate (0.5) puts the resting centre at 0.75. Starting at
    // 0.76 leaves a 1 cm gap, so the two don't begin overlapped.
    engine::SceneObject& crate = p.box("Crate", {0, 0.76f, 0}, vec3(1.0f), 5);
    p.run(0.5f);
    for (int i = 0; i < 60; ++i) { // raise the lift by 1 m over one second
        lift.node().translate({0, 1.0f / 60.0f, 0}, true);
        p.h.step();
    }
    EXPECT_NEAR(lift.node().position().y, 1.0f, 1e-4f);
    // The crate is never moved by the test. It gets from 0.75 to 1.75 purely through contact with
    // the rising lift.
    EXPECT_NEAR(crate.node().position().y, 1.0f + 0.75f, 0.05f);
}

TEST(RigidBody, SwitchingKinematicAtRunTimeFreezesAndReleases) {
    PhysicsScene p;
    p.ground();
    engine::SceneObject& box = p.box("Box", {0, 10, 0});
    auto* body = box.get_component<RigidBody>();
    p.run(0.5f);
    body->set_kinematic(true);
    vec3 held{3, 6, 0};
    // By now the box has fallen to about y = 8.8. A spot away from its path shows that the frozen
    // body takes its pose from the node.
    box.node().set_position(held);
    p.run(1.0f);
    EXPECT_EQ(box.node().position(), held);
    body->set_kinematic(false);
    // Neither the roughly 4.9 m/s of fall from before the freeze nor any speed implied by the jump
    // to the held spot may come back on release.
    EXPECT_EQ(body->velocity(), vec3(0.0f)); // released from rest
    p.run(0.5f);
    // Half a second from rest falls about 1.23 m, so 0.8 m leaves a margin yet fails if the body
    // stays frozen.
    EXPECT_LT(box.node().position().y, held.y - 0.8f);
    EXPECT_NEAR(box.node().position().x, held.x, 1e-3f);
}

TEST(RigidBody, NodeMovedBySomeoneElseTeleportsTheBodyAndKeepsItsVelocity) {
    PhysicsScene p;
    engine::SceneObject& box = p.box("Box", {0, 50, 0});
    auto* body = box.get_component<RigidBody>();
    body->set_velocity({2, 0, 0});
    p.run(0.5f);
    box.node().set_position({-20, 50, 5});
    // Read after the node has moved but before the next step, this is the velocity the teleport
    // has to preserve. Just x is compared later, because gravity keeps changing y.
    vec3 v = body->velocity();
    p.h.step(); // one frame: at most one step of 0.02 s
    // One step at 2 m/s moves the box 0.04 m. The tolerance allows twice that plus a millimetre,
    // far less than the distance jumped.
    EXPECT_NEAR(box.node().position().x, -20.0f, 2 * 0.02f * 2.0f + 1e-3f);
    EXPECT_NEAR(box.node().position().z, 5.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().x, v.x, 1e-3f);
}

TEST(RigidBody, VelocityIsReadAndWritten) {
    PhysicsScene p;
    engine::SceneObject& box = p.box("Box", {0, 0, 0});
    auto* body = box.get_component<RigidBody>();
    body->drag = 0.0f;
    body->angular_drag = 0.0f;
    body->set_velocity({0, 9.81f, 3}); // written before the body first steps
    body->set_angular_velocity({0, 1, 0});
    p.run(1.0f); // up and back down in one second
    // Rising at 9.81 m/s for 1 s gives 9.81 m, of which gravity takes 4.905 m, leaving 4.905 m.
    // The tolerance again covers the error of fixed steps.
    EXPECT_NEAR(box.node().position().y, 9.81f * 1.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(box.node().position().z, 3.0f, 0.02f);
    EXPECT_NEAR(body->angular_velocity().y, 1.0f, 1e-4f);
    // One radian is 57.3 degrees. A single step turns the box by 1.15 degrees, so the tolerance is
    // about half a step.
    EXPECT_NEAR(engine::to_euler(box.node().rotation()).y, glm::degrees(1.0f), 0.6f);
}

TEST(RigidBody, DragSlowsAsDocumented) {
    PhysicsScene p;
    engine::SceneObject& box = p.box("Box", {0, 0, 0});
    auto* body = box.get_component<RigidBody>();
    body->drag = 2.0f;
    p.run(0.05f); // build it
    // Set after the short run, so that no earlier step has already damped it and exactly five
    // steps count.
    body->set_velocity({10, 0, 0});
    p.h.step(6); // five steps
    // Each step divides the velocity by 1 + drag·dt = 1.04, so after five steps 10 / 1.2167 = 8.22
    // m/s remains. Gravity leaves x alone.
    EXPECT_NEAR(body->velocity().x, 10.0f / std::pow(1.0f + 2.0f * 0.02f, 5.0f), 1e-3f);
}

TEST(RigidBody, CentreOfMassDefaultsToTheCollidersAndCanBeSet) {
    PhysicsScene p;
    engine::SceneObject& bar = p.object("Bar", {0, 20, 0});
    engine::SceneObject& big = p.object("Big", {1, 0, 0}, &bar.node());
    big.add_component<engine::BoxCollider>().size = vec3(2.0f); // volume 8
    engine::SceneObject& small = p.object("Small", {-1, 0, 0}, &bar.node());
    small.add_component<engine::BoxCollider>().size = vec3(1.0f); // volume 1
    auto& body = bar.add_component<RigidBody>();
    // Two frames last 0.033 s and so contain at least one physics step, which one frame of 0.017 s
    // would not guarantee.
    p.h.step(2);
    // The default centre weighs each collider by its volume: 8 at x = 1 and 1 at x = -1 give 7/9 =
    // 0.778. Equal weights would give 0.
    EXPECT_NEAR(body.center_of_mass().x, (8.0f * 1 - 1.0f * 1) / 9.0f, 1e-4f);
    body.set_center_of_mass({0, -0.5f, 0});
    EXPECT_EQ(body.center_of_mass(), vec3(0, -0.5f, 0));
    p.h.step(2);
    EXPECT_NEAR(glm::distance(body.world_center_of_mass(), bar.node().transform_point({0, -0.5f, 0})), 0.0f, 1e-4f);
    // Resetting drops the explicit value and goes back to the one derived from the colliders, so
    // 7/9 must return.
    body.reset_center_of_mass();
    p.h.step(2);
    EXPECT_NEAR(body.center_of_mass().x, 7.0f / 9.0f, 1e-4f);
}

TEST(RigidBody, ChildCollidersFormOneShapeThatRestsOnAllOfThem) {
    PhysicsScene p;
    p.ground();
    engine::SceneObject& table = p.object("Table", {0, 2, 0});
    for (float x : {-1.5f, 1.5f}) {
        engine::SceneObject& leg = p.object("Leg", {x, 0, 0}, &table.node());
        leg.add_component<engine::BoxCollider>().size = {0.2f, 1.0f, 1.0f};
    }
    // The table's own object has no collider. Its body takes the shape of both legs below it,
    // whose 1 m height puts the node at 0.5 when they stand.
    table.add_component<RigidBody>().set_mass(20);
    p.run(3.0f);
    EXPECT_NEAR(table.node().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(engine::angle_between(table.node().rotation(), quat(1, 0, 0, 0)), 0.0f, 1.0f); // level on both legs
}

TEST(RigidBody, BodyBelowAnotherBodyMovesOnItsOwn) {
    PhysicsScene p;
    engine::SceneObject& parent = p.box("Parent", {0, 100, 0});
    engine::SceneObject& child = p.box("Child", {10, 100, 0});
    child.node().set_parent(&parent.node());
    parent.get_component<RigidBody>()->set_velocity({0, 0, 5});
    p.run(1.0f);
    // The parent drifts along z; the child only falls, as if it had no parent.
    EXPECT_NEAR(parent.node().position().z, 5.0f, 0.05f);
    // Plain hierarchy would carry the child 5 m along z with its parent. Its own body has to win
    // over the inherited motion.
    EXPECT_NEAR(child.node().position().z, 0.0f, 1e-3f);
    EXPECT_NEAR(child.node().position().y, parent.node().position().y, 1e-3f);
}

TEST(RigidBody, CollidersScaleWithTheirNodes) {
    PhysicsScene p;
    p.ground();
    engine::SceneObject& crate = p.box("Crate", {0, 5, 0}); // a unit box collider...
    crate.node().set_local_scale({2, 3, 2});               // ...on a node scaled to 2 × 3 × 2
    engine::SceneObject& ball = p.object("Ball", {5, 5, 0});
    ball.node().set_local_scale(vec3(0.5f));
    ball.add_component<engine::SphereCollider>().radius = 1.0f;
    ball.add_component<RigidBody>();
    p.run(3.0f);
    EXPECT_NEAR(crate.node().position().y, 1.5f, 0.03f);
    EXPECT_NEAR(ball.node().position().y, 0.5f, 0.03f);
    // The shape has to be rebuilt under a body already at rest, and the crate has to drop from 1.5
    // to 0.5 to meet the ground again.
    crate.node().set_local_scale({2, 1, 2}); // squashed at run time
    p.run(2.0f);
    EXPECT_NEAR(crate.node().position().y, 0.5f, 0.03f);
}

namespace {

// Weighs on its body at a point off to the side every physics step, as a crane's load does.
struct SideLoad : engine::Component {
    // Both are in world space, in newtons and metres. The point does not follow the body, so a
    // test that needs a constant lever arm must update it.
    vec3 force{0.0f}, at{0.0f};
    // Needs a RigidBody on the same object, since the result of the lookup is used without a
    // check.
    void fixed_update() override { object().get_component<RigidBody>()->add_force_at_position(force, at); }
};

} // namespace

// A torque given for a second spins a free body up as its inertia says (a ball: 2/5 m r²).
TEST(RigidBody, ATorqueSpinsAFreeBodyUpAsItsInertiaSays) {
    PhysicsScene p;
    engine::SceneObject& ball = p.object("Ball", {0, 100, 0});
    ball.add_component<engine::SphereCollider>().radius = 0.5f;
    RigidBody& body = ball.add_component<RigidBody>();
    body.set_mass(10);
    body.angular_drag = 0.0f;
    auto& spin = ball.add_component<SideLoad>();
    spin.force = {0, 0, -4};  // 4 N at 1 m beside the centre: 4 N·m about y...
    p.h.step();
    for (int i = 0; i < 60; ++i) {
        // The ball falls and drifts, so the point is moved along with it every frame. The arm (1,
        // 0, 0) crossed with the force (0, 0, -4) then stays (0, 4, 0).
        spin.at = ball.node().position() + vec3(1, 0, 0);
        p.h.step();
    }
    // 2/5·10·0.5² = 1 kg·m², so 4 N·m for one second should give 4 rad/s.
    float inertia = 0.4f * 10 * 0.25f;
    EXPECT_NEAR(body.angular_velocity().y, 4.0f * 1.0f / inertia, 0.05f);
    EXPECT_NEAR(body.velocity().z, -4.0f * 1.0f / 10, 0.01f); // ...and a push of 4 N
}

// A heavy body standing on the ground stays where it stands under a steady load off to its side:
// it leans on the feet nearer the load and neither tips nor walks away from it.
TEST(RigidBody, AnOffCentreLoadNeitherMovesNorTipsABodyStandingOnTheGround) {
    struct Case { const char* shape; bool feet; };
    for (Case c : {Case{"a plain block", false}, Case{"a frame on four small feet", true}}) {
        PhysicsScene p;
        p.ground();
        engine::SceneObject& frame = p.object("Frame", {0, 1, 0});
        frame.add_component<engine::BoxCollider>().size = {5, 2, 8};
        if (c.feet) {
            frame.get_component<engine::BoxCollider>()->size = {2.5f, 0.5f, 10};
            for (int i = 0; i < 4; ++i) {
                // Bit 0 of i picks the x side and bit 1 the z side, so 0 to 3 visit all four
                // corners. The foot's underside is at -0.96 - 0.04 = -1, which is ground level for
                // a frame at y = 1.
                vec3 corner{(i & 1) ? 2.5f : -2.5f, -0.96f, (i & 2) ? 4.0f : -4.0f};
                p.object("Foot", corner, &frame.node()).add_component<engine::BoxCollider>().size = {0.64f, 0.08f, 0.64f};
            }
        }
        RigidBody& body = frame.add_component<RigidBody>();
        body.set_mass(22000);
        p.run(1.0f);
        vec3 start = frame.node().position();
        auto& load = frame.add_component<SideLoad>();
        load.force = {0, -9.81f * 2000, 0};
        // The load hangs 7.5 m outside the block's edge at x = 2.5. It tips with 2 t·7.5 = 15 t·m
        // against 22 t·2.5 = 55 t·m holding the block down, so it must stand.
        load.at = start + vec3(10, 6, 0);
        p.run(10.0f);
        vec3 moved = frame.node().position() - start;
        EXPECT_LT(glm::length(vec3(moved.x, 0, moved.z)), 0.01f) << c.shape;
        // Rounding can push up().y just above 1, where acos returns NaN, hence the clamp.
        EXPECT_LT(glm::degrees(std::acos(std::min(frame.node().up().y, 1.0f))), 0.2f) << c.shape;
    }
}
