// Rays through the scenery's grid and past the bodies find what the broadphase's own walk of
// its tree finds: the same hit or miss, point and normal to the bit, over scenery turned every
// way, spheres, a body of several boxes, and scenery moved while the world runs.
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "PhysicsTestSupport.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/RayQuery.h"
#include "engine/physics/SphereCollider.h"

using namespace physics_test;
using engine::RigidBody;

namespace {

struct Ray {
    vec3 origin, direction;
    float length;
};

/// Scenery scattered by a fixed seed, a wall, and a held body of three boxes over it.
struct Yard {
    PhysicsScene p;
    std::uint32_t seed = 7;
    float next() {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24);
    }
    float between(float lo, float hi) { return lo + (hi - lo) * next(); }

    Yard() {
        p.ground({300.0f, 1.0f, 300.0f});
        for (int i = 0; i < 40; ++i) {
            engine::SceneObject& o = p.object("Piece", {between(-40, 40), between(0, 3), between(-40, 40)});
            o.node().set_local_euler({between(0, 360), between(0, 360), between(0, 360)});
            if (i % 5 == 0) o.add_component<engine::SphereCollider>().radius = between(0.3f, 2);
            else o.add_component<engine::BoxCollider>().size = {between(0.2f, 6), between(0.2f, 3), between(0.2f, 6)};
        }
        p.object("Wall", {0, 1, 20}).add_component<engine::BoxCollider>().size = {120, 2, 0.5f};
        engine::SceneObject& truck = p.object("Truck", {5, 4, 5});
        for (float z : {-2.0f, 0.0f, 2.5f}) {
            engine::SceneObject& part = p.object("Part", {0, z * 0.2f, z}, &truck.node());
            part.node().set_local_euler({0, 20 * z, 0});
            part.add_component<engine::BoxCollider>().size = {2, 1 + z * 0.2f, 1.8f};
        }
        truck.add_component<RigidBody>().set_kinematic(true);
        p.run(0.1f);
    }

    std::vector<Ray> rays() {
        std::vector<Ray> out;
        for (float x = -45; x <= 45; x += 2.5f)
            for (float z = -45; z <= 45; z += 2.5f) out.push_back({{x, 12, z}, {0, -1, 0}, 14});
        for (int i = 0; i < 60; ++i)
            out.push_back({{between(-40, 40), between(1, 8), between(-40, 40)},
                           {between(-1, 1), between(-1, 0.2f), between(-1, 1)}, between(0.5f, 9)});
        return out;
    }

    /// Casts every ray both ways; the number that hit.
    int compare() {
        int hits = 0;
        for (const Ray& r : rays()) {
            engine::RaycastHit hit;
            const bool ours = p.world().raycast(r.origin, r.direction, r.length, hit);
            const btVector3 from = engine::to_bt(r.origin);
            const btVector3 to = engine::to_bt(r.origin + r.direction / glm::length(r.direction) * r.length);
            btCollisionWorld::ClosestRayResultCallback tree(from, to);
            engine::ray_query(p.world().bullet(), from, to, tree);
            EXPECT_EQ(ours, tree.hasHit()) << r.origin.x << " " << r.origin.z;
            if (!ours || !tree.hasHit()) continue;
            ++hits;
            EXPECT_EQ(hit.point, engine::from_bt(tree.m_hitPointWorld));
            EXPECT_EQ(hit.normal, glm::normalize(engine::from_bt(tree.m_hitNormalWorld)));
        }
        return hits;
    }
};

} // namespace

TEST(RayGrid, FindsWhatTheBroadphaseFinds) {
    Yard yard;
    EXPECT_GT(yard.compare(), 1000);
    engine::RaycastHit hit;
    ASSERT_TRUE(yard.p.world().raycast({5, 12, 5}, {0, -1, 0}, 14, hit));
    EXPECT_EQ(hit.rigidbody, yard.p.scene().find("Truck")->get_component<RigidBody>()) << "the body of boxes";
}

TEST(RayGrid, FollowsScenerySetInMotion) {
    Yard yard;
    engine::SceneObject& wall = *yard.p.scene().find("Wall");
    wall.node().set_position({0, 1, -30}); // moved once: filed anew
    yard.p.h.step(2);
    yard.compare();
    engine::RaycastHit hit;
    ASSERT_TRUE(yard.p.world().raycast({50, 12, -30}, {0, -1, 0}, 14, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f) << "the wall where it went";
    for (int i = 0; i < 10; ++i) { // moved every step: rays take the long way meanwhile
        wall.node().set_position({0, 1, -30.0f + float(i)});
        yard.p.h.step(2);
        yard.compare();
    }
}
