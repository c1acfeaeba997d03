// Kinematic parts moved by setting their node's pose, as machine arms, buckets and beds are: they
// push and carry dynamic bodies with their own velocity, and never meet the body they ride on.
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestSupport.h"
#include "engine/core/Time.h"

namespace physics_test {
namespace {

TEST(KinematicPush, ABladeMovedByItsNodePushesABoxAheadAtItsOwnSpeed) {
    for (float speed : {0.5f, 2.0f, 5.0f}) { // m/s: an arm's tip, a loader's bucket driving into a pile
        PhysicsScene p;
        p.ground();
        engine::SceneObject& blade = p.box("Blade", {-1.0f, 0.5f, 0}, {0.15f, 1.0f, 2.0f}, 100);
        blade.get_component<engine::RigidBody>()->set_kinematic(true);
        engine::SceneObject& rock = p.box("Rock", {0, 0.2f, 0}, vec3(0.4f), 40);
        p.run(0.5f);
        for (int i = 0; i < 120; ++i) { // two seconds
            blade.node().translate({speed / 60.0f, 0, 0}, true);
            p.h.step();
        }
        float blade_front = blade.node().position().x + 0.075f;
        EXPECT_GT(rock.node().position().x, blade_front) << speed << " m/s: the rock stays ahead, no tunnelling";
        EXPECT_LT(rock.node().position().x, blade_front + 0.2f + 0.25f * speed) << speed << " m/s: pushed, not flung";
        EXPECT_NEAR(rock.get_component<engine::RigidBody>()->velocity().x, speed, 0.5f * speed + 0.2f) << speed;
    }
}

TEST(KinematicPush, AKinematicPartNeverMeetsTheDynamicBodyItRidesOn) {
    PhysicsScene p;
    p.ground();
    engine::SceneObject& chassis = p.box("Chassis", {0, 0.5f, 0}, {2, 1, 4}, 2000);
    // The arm overlaps the chassis and swings through it; a stranger's arm would shove it aside.
    engine::SceneObject& arm = p.object("Arm", {0, 0.4f, 1.5f}, &chassis.node());
    arm.add_component<engine::BoxCollider>().size = {0.5f, 0.5f, 2.0f};
    arm.add_component<engine::RigidBody>().set_kinematic(true);
    p.run(0.5f);
    vec3 parked = chassis.node().position();
    for (int i = 0; i < 60; ++i) {
        arm.node().set_local_euler({-float(i), 0, 0});
        p.h.step();
    }
    EXPECT_LT(glm::distance(chassis.node().position(), parked), 0.01f);
    EXPECT_LT(glm::length(chassis.get_component<engine::RigidBody>()->velocity()), 0.01f);
}

TEST(KinematicPush, APartRidingOnADrivenBodyCarriesWhatItHolds) {
    PhysicsScene p;
    p.ground();
    engine::SceneObject& chassis = p.box("Chassis", {0, 2.0f, 0}, {2, 0.5f, 4}, 2000);
    chassis.get_component<engine::RigidBody>()->set_kinematic(true); // driven: up to 3 m/s in 1 s, then steady
    engine::SceneObject& bed = p.object("Bed", {0, 0.5f, 0}, &chassis.node());
    bed.add_component<engine::BoxCollider>().size = {2, 0.2f, 4};
    bed.add_component<engine::RigidBody>().set_kinematic(true);
    engine::SceneObject& load = p.box("Load", {0, 2.9f, 0}, vec3(0.5f), 50);
    p.run(0.5f);
    p.h.set_frame_time(engine::Time::kFixedStep); // moved once a physics step, as a driven body is
    for (int i = 1; i <= 100; ++i) {
        chassis.node().translate({0, 0, std::min(i / 50.0f, 1.0f) * 3.0f / 50.0f}, true);
        p.h.step();
    }
    float travelled = chassis.node().position().z;
    EXPECT_NEAR(load.node().position().z, travelled, 0.1f) << "carried without slipping";
    EXPECT_NEAR(load.node().position().y, 2.85f, 0.02f) << "resting on the bed";
}

} // namespace
} // namespace physics_test
