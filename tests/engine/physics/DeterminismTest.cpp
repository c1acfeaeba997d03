// The same scenario run twice gives bit-identical poses and the same scenario-runner hash.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/app/StateHash.h"
#include "engine/prefs/Prefs.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/WheelCollider.h"

using namespace physics_test;

namespace {

struct Outcome {
    std::vector<float> poses;  // position and rotation of every object, in creation order
    std::uint64_t hash = 0;    // what the runner's `hash` prints
};

/// A pile of boxes, a driven and steered car and a swinging hook, run for four seconds.
Outcome run_scenario() {
    PhysicsScene p;
    p.ground();
    for (int i = 0; i < 30; ++i) p.box("Box", {float(i % 3) * 0.9f, 1.0f + float(i) * 1.1f, float(i % 5) * 0.2f});
    engine::SceneObject& car = p.box("Car", {-8, 1.2f, 0}, {2, 0.6f, 4}, 1200);
    for (int i = 0; i < 4; ++i) {
        auto& w = p.object("Wheel", {i % 2 ? 0.9f : -0.9f, -0.2f, i < 2 ? 1.4f : -1.4f}, &car.node())
                      .add_component<engine::WheelCollider>();
        w.radius = 0.4f;
        w.suspension_spring = {40000, 4000, 0.5f};
        w.motor_torque = i < 2 ? 0.0f : 400.0f;
        w.steer_angle = i < 2 ? 15.0f : 0.0f;
    }
    engine::SceneObject& hook = p.box("Hook", {6, 6, 0}, vec3(0.5f), 20);
    auto& rope = hook.add_component<engine::ConfigurableJoint>();
    rope.x_motion = rope.z_motion = engine::JointMotion::Locked;
    rope.y_motion = engine::JointMotion::Limited;
    rope.linear_limit.limit = 1.5f;
    hook.get_component<engine::RigidBody>()->set_velocity({2, 0, 1});
    p.run(4.0f);
    Outcome out;
    for (auto& o : p.scene().objects()) {
        vec3 x = o->node().position();
        quat q = o->node().rotation();
        out.poses.insert(out.poses.end(), {x.x, x.y, x.z, q.x, q.y, q.z, q.w});
    }
    out.hash = engine::state_hash(&p.scene(), p.h.engine().prefs());
    return out;
}

} // namespace

TEST(Determinism, TwoRunsGiveTheSamePosesAndHash) {
    Outcome first = run_scenario();
    Outcome second = run_scenario();
    ASSERT_EQ(first.poses.size(), second.poses.size());
    EXPECT_EQ(std::memcmp(first.poses.data(), second.poses.data(), first.poses.size() * sizeof(float)), 0);
    EXPECT_EQ(first.hash, second.hash);
}
