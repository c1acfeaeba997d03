// The chase camera behind the kit's truck: it settles at its distance and height, turns with the
// truck's heading, eases rather than jumps, and never goes into the ground.
#include "kits/vehicle/ChaseCamera.h"

#include "kits/vehicle/VehicleYard.h"

namespace vehicle_test {
namespace {

using kits::vehicle::ChaseCamera;

// Gives one scene object as JSON, ending in a comma because Yard puts it ahead of the truck in the
// object list. The camera starts high up in front of the truck, so it has to travel to reach its
// place behind.
std::string camera(float height) {
    return R"({"name": "Camera", "position": [0, 30, 30], "components": [{"type": "Camera"},
               {"type": "ChaseCamera", "target": "@Truck", "distance": 12, "height": )" +
           std::to_string(height) + R"(, "smoothing": 4}]},)";
}

TEST(ChaseCamera, SettlesBehindAndAboveAndFollowsTheHeading) {
    // No wait is needed after this: Yard's constructor already runs 1.5 s, in which the camera
    // settles.
    Yard y(camera(5));
    ChaseCamera* cam = y.scene().find_component<ChaseCamera>();
    engine::Node& n = cam->node();
    vec3 back = y.position() - n.position();
    EXPECT_NEAR(back.z, 12.0f, 0.3f);
    // The truck's height appears on both sides and cancels out, leaving camera height minus truck
    // height, about 5.
    EXPECT_NEAR(-back.y + y.position().y, 5.0f + y.position().y, 0.3f);
    EXPECT_GT(glm::dot(n.forward(), vec3(0, 0, 1)), 0.9f) << "looks at the truck";
    y.hold(KeyCode::W);
    y.hold(KeyCode::D);
    y.seconds(5);
    y.release(KeyCode::D);
    // Driving on without steering gives the camera time to ease round behind the new heading.
    y.seconds(4);
    vec3 heading = y.body->node().forward();
    // Height is removed from both vectors because the camera looks down from above; a dot product
    // over 0.9 then means within about 26 degrees of the heading.
    heading.y = 0;
    vec3 to_truck = y.position() - n.position();
    to_truck.y = 0;
    EXPECT_GT(glm::dot(glm::normalize(heading), glm::normalize(to_truck)), 0.9f) << "stays behind after the turn";
}

TEST(ChaseCamera, EasesTowardsItsPlace) {
    Yard y(camera(5));
    ChaseCamera* cam = y.scene().find_component<ChaseCamera>();
    cam->node().set_position({20, 10, 0});
    // Taken before the step, so that both distances are measured to the same point even if the
    // truck shifts.
    vec3 wanted = cam->wanted_position();
    float before = glm::distance(cam->node().position(), wanted);
    y.step();
    float after = glm::distance(cam->node().position(), wanted);
    EXPECT_LT(after, before);
    EXPECT_GT(after, 0.8f * before) << "one frame closes only part of the way";
}

TEST(ChaseCamera, FollowSwitchesTargets) {
    Yard y(camera(5) + R"({"name": "Post", "position": [30, 0, 0]},)");
    ChaseCamera* cam = y.scene().find_component<ChaseCamera>();
    cam->follow(y.scene().find("Post"));
    y.seconds(3);
    EXPECT_NEAR(cam->node().position().x, 30.0f, 0.3f);
    // The post is not rotated and so faces +z, which puts the camera's place 12 m towards -z.
    EXPECT_NEAR(cam->node().position().z, -12.0f, 0.3f);
    // A null target is ignored and the camera keeps following the post.
    cam->follow(nullptr);
    EXPECT_EQ(cam->target.get(), &y.scene().find("Post")->node());
}

TEST(ChaseCamera, NeverBelowTheGround) {
    // A height of -4 asks for a place below the ground, whose top is at y 0, so the clearance has
    // to win.
    Yard y(camera(-4));
    ChaseCamera* cam = y.scene().find_component<ChaseCamera>();
    EXPECT_GE(cam->node().position().y, cam->groundClearance - 0.01f);
}

TEST(ChaseCamera, ComesInFrontOfAWallBehindTheTruck) {
    // A wall 8 m behind the truck, its near face at z -7.5, taller than the camera's height.
    Yard y(camera(5) + R"({"name": "Wall", "position": [0, 5, -8], "collider": {"type": "box", "size": [30, 10, 1]}},)");
    ChaseCamera* cam = y.scene().find_component<ChaseCamera>();
    y.seconds(2);
    // Without the wall the camera would sit near z -12, on its far side.
    vec3 p = cam->node().position();
    EXPECT_GT(p.z, -7.5f) << "on the truck's side of the wall";
    EXPECT_LT(p.z, -5.0f) << "as far back as the wall lets it";
    EXPECT_GT(glm::dot(cam->node().forward(), glm::normalize(y.position() - p)), 0.8f) << "still looks at the truck";
}

} // namespace
} // namespace vehicle_test
