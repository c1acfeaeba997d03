// A follow camera's line of sight: static scenery between the camera and what it looks at pulls
// the camera in; bodies, moving or kinematic, do not.
#include "engine/physics/ClearView.h"

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

using namespace physics_test;

namespace {

constexpr vec3 kTarget{0, 2, 0};
constexpr vec3 kWanted{0, 2, -12}; // 12 m behind, along -z

struct ViewYard : PhysicsScene {
    ViewYard() {
        ground();
        object("Wall", {0, 3, -8}).add_component<engine::BoxCollider>().size = {10, 6, 1}; // faces at z -7.5 and -8.5
    }
};

TEST(ClearView, StaticSceneryPullsTheCameraInFrontOfItAndNothingElseDoes) {
    ViewYard y;
    y.box("Crate", {0, 2, -3}, vec3(1.0f), 50.0f);
    y.box("Boom", {0, 2, -5}, vec3(1.0f)).get_component<engine::RigidBody>()->set_kinematic(true);
    y.run(0.1f);
    struct Case {
        vec3 target, wanted, expected;
        const char* what;
    } cases[] = {
        {kTarget, kWanted, {0, 2, -7.5f + engine::kClearViewMargin}, "behind the wall, past a crate and a kinematic boom"},
        {kTarget, {0, 2, -6}, {0, 2, -6}, "short of the wall: where it wants"},
        {{20, 2, 0}, {20, 2, -12}, {20, 2, -12}, "beside the wall: where it wants"},
        {{20, 2, 0}, {20, -2, 0}, {20, 0.5f, 0}, "under the ground: above it"},
        {kTarget, kTarget, kTarget, "on the target"},
    };
    for (const Case& c : cases) {
        vec3 p = engine::clear_view(y.scene(), c.target, c.wanted);
        EXPECT_NEAR(glm::distance(p, c.expected), 0.0f, 1e-3f) << c.what << ": " << p.x << " " << p.y << " " << p.z;
    }
}

TEST(ClearView, WithoutPhysicsTheCameraStandsWhereItWants) {
    testing_support::Harness h;
    h.engine().set_scene(std::make_unique<engine::Scene>(h.engine(), "bare"));
    vec3 p = engine::clear_view(h.scene(), kTarget, kWanted);
    EXPECT_EQ(p, kWanted);
}

} // namespace
