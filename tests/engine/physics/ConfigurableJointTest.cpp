#include "engine/physics/ConfigurableJoint.h"

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

using namespace physics_test;
using engine::ConfigurableJoint;
using engine::JointMotion;
using engine::RigidBody;

namespace {

constexpr vec3 kAnchor{0, 0.62f, 0};

/// A kinematic boom at y = 10 and a 40 kg hook stowed kinematic below it, then released on a
/// rope joint the way the crane releases its hook.
struct Rope {
    PhysicsScene p;
    engine::SceneObject& boom = p.box("Boom", {0, 10, 0}, {4, 0.5f, 0.5f}, 500);
    engine::SceneObject& hook = p.box("Hook", {0, 8, 0}, vec3(0.6f), 40);
    ConfigurableJoint* joint = nullptr;

    Rope() {
        boom.get_component<RigidBody>()->set_kinematic(true);
        hook.get_component<RigidBody>()->set_kinematic(true);
        p.run(0.1f);
        hook.get_component<RigidBody>()->set_kinematic(false);
        joint = &hook.add_component<ConfigurableJoint>();
        joint->x_motion = JointMotion::Locked;
        joint->y_motion = JointMotion::Limited;
        joint->z_motion = JointMotion::Locked;
        joint->angular_y_motion = JointMotion::Locked;
        joint->connected_body = boom.get_component<RigidBody>();
        joint->anchor = kAnchor;
        hook.get_component<RigidBody>()->drag = 2.0f;
    }
    vec3 rope_top() const { return {0, 8 + kAnchor.y, 0}; } // where the anchor was at release
    float rope_length() const { return glm::distance(hook.node().transform_point(kAnchor), rope_top()); }
    float hook_below_top() const { return rope_top().y - hook.node().transform_point(kAnchor).y; }
};

} // namespace

TEST(ConfigurableJoint, LimitZeroHoldsTheHookWhereItWasReleased) {
    Rope r;
    r.p.run(2.0f);
    EXPECT_NEAR(r.hook.node().position().y, 8.0f, 0.01f);
    r.joint->linear_limit.limit = -0.5f; // a rope hauled in past its end acts as 0
    r.p.run(1.0f);
    EXPECT_NEAR(r.hook.node().position().y, 8.0f, 0.01f);
}

TEST(ConfigurableJoint, HookHangsAtTheLimitAndDropsWhenItGrows) {
    Rope r;
    r.joint->linear_limit.limit = 2.0f;
    r.p.run(3.0f);
    EXPECT_NEAR(r.hook_below_top(), 2.0f, 0.02f);
    EXPECT_NEAR(r.hook.node().position().x, 0.0f, 0.01f);
    r.joint->linear_limit.limit = 3.5f; // paying out: takes effect at the next step
    r.p.h.step(2);
    EXPECT_LT(r.hook.get_component<RigidBody>()->velocity().y, -0.1f);
    r.p.run(3.0f);
    EXPECT_NEAR(r.hook_below_top(), 3.5f, 0.02f);
    r.joint->linear_limit.limit = 1.0f; // hauling in lifts it
    r.p.run(3.0f);
    EXPECT_NEAR(r.hook_below_top(), 1.0f, 0.02f);
}

TEST(ConfigurableJoint, HookSwingsAboutXAndZButNeverTurnsAboutY) {
    struct Case {
        const char* name;
        vec3 push;    // hook velocity given at the bottom (m/s)
        vec3 axis;    // axis it should swing about
    };
    for (const Case& c : {Case{"sideways", {2, 0, 0}, {0, 0, 1}}, Case{"forwards", {0, 0, 2}, {1, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        Rope r;
        r.joint->linear_limit.limit = 2.0f;
        r.p.run(3.0f);
        auto* body = r.hook.get_component<RigidBody>();
        body->drag = 0.0f;
        body->set_velocity(c.push);
        body->set_angular_velocity({0, 6, 0}); // try to spin it as well
        float widest = 0.0f, tilt = 0.0f, turn = 0.0f;
        for (int i = 0; i < 60; ++i) {
            r.p.h.step();
            widest = std::max(widest, glm::length(vec3(r.hook.node().position().x, 0, r.hook.node().position().z)));
            quat q = r.hook.node().rotation();
            tilt = std::max(tilt, std::fabs(glm::degrees(glm::angle(q)) * glm::dot(glm::axis(q), c.axis)));
            turn = std::max(turn, std::fabs(glm::degrees(glm::yaw(q))));
        }
        EXPECT_GT(widest, 0.4f);      // it swings out
        EXPECT_GT(tilt, 8.0f);        // about the expected axis
        EXPECT_LT(turn, 0.5f);        // but does not spin about its rope
        EXPECT_NEAR(r.rope_length(), 2.0f, 0.05f);
    }
}

TEST(ConfigurableJoint, FollowsAMovingConnectedBody) {
    Rope r;
    r.joint->linear_limit.limit = 1.0f;
    r.p.run(2.0f);
    for (int i = 0; i < 120; ++i) { // carry the boom 2 m along x over two seconds
        r.boom.node().translate({1.0f / 60.0f, 0, 0}, true);
        r.p.h.step();
    }
    r.p.run(4.0f);
    EXPECT_NEAR(r.hook.node().position().x, 2.0f, 0.05f);
    EXPECT_NEAR(r.hook.node().position().y, 10 - 2 + 0.62f - 1.0f - 0.62f, 0.05f);
}

TEST(ConfigurableJoint, WithoutConnectedBodyItHoldsToTheWorld) {
    PhysicsScene p;
    engine::SceneObject& lamp = p.box("Lamp", {3, 6, 0}, vec3(0.3f), 2);
    auto& j = lamp.add_component<ConfigurableJoint>();
    j.x_motion = j.z_motion = JointMotion::Locked;
    j.y_motion = JointMotion::Limited;
    j.anchor = {0, 0.5f, 0};
    j.linear_limit.limit = 1.5f;
    p.run(3.0f);
    EXPECT_NEAR(lamp.node().position().y, 6 - 1.5f, 0.02f);
    EXPECT_NEAR(lamp.node().position().x, 3.0f, 0.01f);
}

TEST(ConfigurableJoint, NewConnectedBodyIsJoinedWhereItIsNow) {
    PhysicsScene p;
    p.ground();
    engine::SceneObject& truck = p.box("Truck", {0, 1, 0}, {2, 1, 4}, 1000);
    truck.get_component<RigidBody>()->set_kinematic(true);
    engine::SceneObject& trailer = p.box("Trailer", {0, 1, -5}, {2, 1, 4}, 500);
    auto& coupling = trailer.add_component<ConfigurableJoint>();
    coupling.anchor = {0, 0, 2.5f}; // its front end, right at the truck's back
    coupling.x_motion = coupling.y_motion = coupling.z_motion = JointMotion::Locked;
    coupling.angular_x_motion = coupling.angular_z_motion = JointMotion::Locked;
    p.run(1.0f);
    EXPECT_NEAR(trailer.node().position().z, -5.0f, 0.01f); // held to the world where it stood
    coupling.connected_body = truck.get_component<RigidBody>();
    p.h.step(2); // coupled at the next step, where the two stand then
    for (int i = 0; i < 120; ++i) { // the truck pulls away 4 m
        truck.node().translate({0, 0, 4.0f / 120}, true);
        p.h.step();
    }
    p.run(0.5f);
    EXPECT_NEAR(trailer.node().position().z, -1.0f, 0.05f);
    coupling.connected_body = nullptr; // uncoupled: held where it is now
    truck.node().translate({0, 0, 10}, true);
    p.run(1.0f);
    EXPECT_NEAR(trailer.node().position().z, -1.0f, 0.05f);
}
