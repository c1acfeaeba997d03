/*
 * Casts rays at small scenes and checks what they hit, what they pass through and which rays count
 * as a miss, both through the free function taking a scene and through the physics world.
 */
#include "engine/physics/RaycastHit.h"

#include <gtest/gtest.h>

#include <limits>

#include "PhysicsTestSupport.h"

using namespace physics_test;
using engine::RigidBody;

TEST(Raycast, FindsTheGroundEvenBeforeTheFirstStep) {
    PhysicsScene p;
    engine::SceneObject& ground = p.ground();
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::raycast(p.scene(), {3, 10, -2}, {0, -5, 0}, 50, hit)); // direction need not be unit
    EXPECT_NEAR(glm::distance(hit.point, vec3(3, 0, -2)), 0.0f, 1e-4f);
    // Distance is in metres, not in multiples of the direction: with a direction 5 long, that
    // would give 2.
    EXPECT_NEAR(hit.distance, 10.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
    EXPECT_EQ(hit.collider, ground.get_component<engine::BoxCollider>());
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST(Raycast, PassesThroughTriggersAndStopsAtBodies) {
    PhysicsScene p;
    p.ground();
    engine::SceneObject& zone = p.object("Zone", {0, 5, 0});
    auto& trigger = zone.add_component<engine::BoxCollider>();
    trigger.size = vec3(4.0f);
    trigger.is_trigger = true;
    engine::SceneObject& crate = p.box("Crate", {5, 0.5f, 0});
    // The lid has no body of its own and belongs to the crate's. Its centre is at y = 1.0 and it
    // is 0.1 thick, so its top at 1.05 stands just above the crate's.
    engine::SceneObject& lid = p.object("Lid", {0, 0.5f, 0}, &crate.node());
    lid.add_component<engine::BoxCollider>().size = {1, 0.1f, 1};
    p.run(0.5f);
    engine::RaycastHit hit;
    ASSERT_TRUE(p.world().raycast({0, 20, 0}, {0, -1, 0}, 100, hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f); // through the trigger to the ground
    ASSERT_TRUE(p.world().raycast({5, 20, 0}, {0, -1, 0}, 100, hit));
    EXPECT_EQ(hit.collider, lid.get_component<engine::BoxCollider>()); // the child collider that was hit
    EXPECT_EQ(hit.rigidbody, crate.get_component<RigidBody>());
    EXPECT_NEAR(hit.point.y, 1.05f, 0.03f);
    // Looking past a body covers its child colliders too, or the ray would stop at the lid.
    ASSERT_TRUE(p.world().raycast({5, 20, 0}, {0, -1, 0}, 100, hit, crate.get_component<RigidBody>()));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f); // told to look past the crate
}

TEST(Raycast, MissesAndBadRaysReturnFalse) {
    PhysicsScene p;
    p.ground();
    engine::RaycastHit hit;
    float nan = std::numeric_limits<float>::quiet_NaN();
    // The ground's top is 10 m below the origin, so 9.5 m ends half a metre above it.
    EXPECT_FALSE(engine::raycast(p.scene(), {0, 10, 0}, {0, -1, 0}, 9.5f, hit)); // too short
    EXPECT_FALSE(engine::raycast(p.scene(), {0, 10, 0}, {0, 1, 0}, 100, hit));   // away from it
    // A zero direction cannot be normalised. This and the NaN and negative-length rays below must
    // come back as plain misses.
    EXPECT_FALSE(engine::raycast(p.scene(), {0, 10, 0}, {0, 0, 0}, 100, hit));
    EXPECT_FALSE(engine::raycast(p.scene(), {0, 10, 0}, {0, nan, 0}, 100, hit));
    EXPECT_FALSE(engine::raycast(p.scene(), {nan, 10, 0}, {0, -1, 0}, 100, hit));
    EXPECT_FALSE(engine::raycast(p.scene(), {0, 10, 0}, {0, -1, 0}, -1, hit));
}
