/*
 * Tests wheels with suspension, motor, brake and steering, mostly on a 4 t truck whose behaviour
 * is compared with simple vehicle mechanics. The truck helper hangs four wheels under one body,
 * and the road helper lays the ground first, then places the truck and lets it settle. Tests set
 * torques and steering on the wheels, run the scene, and read speed, wheel rpm, ground hits and
 * world poses. Inputs stay in force until they are changed, so a test that wants to coast must
 * clear the motor torque itself. Other tests cover a wheel hanging in the air, light or fast
 * bodies, and sleeping.
 */
#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

#include <array>
#include <glm/gtc/constants.hpp>

#include "PhysicsTestSupport.h"

using namespace physics_test;
using engine::RigidBody;
using engine::WheelCollider;

namespace {

/// A four-wheeled truck of 4 t: 2.2 × 1 × 5.5 m body, wheels of radius 0.5 m on 0.3 m of travel,
/// rear-wheel drive. Front wheels are 0 and 1, rear wheels 2 and 3.
struct TestTruck {
    // These pointers refer to objects that live in the scene, so the truck must not be used after
    // its PhysicsScene is gone.
    engine::SceneObject* root = nullptr;
    RigidBody* body = nullptr;
    std::array<WheelCollider*, 4> wheels{};

    TestTruck(PhysicsScene& p, vec3 position, quat rotation = quat(1, 0, 0, 0)) {
        root = &p.object("Truck", position);
        root->node().set_rotation(rotation);
        auto& box = root->add_component<engine::BoxCollider>();
        box.size = {2.2f, 1.0f, 5.5f};
        box.center = {0, 1.5f, 0};
        body = &root->add_component<RigidBody>();
        body->set_mass(4000);
        // Sets the centre of mass well below the middle of the box at 1.5, which makes the truck
        // less ready to roll over in turns.
        body->set_center_of_mass({0, 0.8f, 0});
        // The order fixes the wheel numbers that drive, brake and steer rely on. The axles at z =
        // 2 and z = -2 give the 4 m wheelbase used in the steering test.
        const vec3 spots[4] = {{-1.1f, 0.9f, 2.0f}, {1.1f, 0.9f, 2.0f}, {-1.1f, 0.9f, -2.0f}, {1.1f, 0.9f, -2.0f}};
        for (int i = 0; i < 4; ++i) {
            auto& w = p.object("Wheel" + std::to_string(i), spots[i], &root->node()).add_component<WheelCollider>();
            w.radius = 0.5f;
            w.suspension_distance = 0.3f;
            w.suspension_spring = {150000.0f, 12000.0f, 0.5f};
            w.mass = 40.0f;
            wheels[i] = &w;
        }
    }
    void drive(float torque) { wheels[2]->motor_torque = wheels[3]->motor_torque = torque; }
    void brake(float torque) { wheels[2]->brake_torque = wheels[3]->brake_torque = torque; }
    void steer(float degrees) { wheels[0]->steer_angle = wheels[1]->steer_angle = degrees; }
    // Signed: negative when rolling backwards, and sideways slip does not count.
    float forward_speed() const { return glm::dot(body->velocity(), root->node().forward()); }
};

/// A ground of 400 × 400 m in `scene`.
PhysicsScene& with_road(PhysicsScene& scene) {
    scene.ground({400, 1, 400});
    return scene;
}

/// The truck on a long flat road, `z` metres along it, settled on its wheels for a second.
struct OnTheRoad {
    // Declared before the truck because members are initialised in this order and destroyed in
    // reverse: the truck needs the scene to build itself in.
    PhysicsScene p;
    TestTruck t;

    explicit OnTheRoad(float z) : t(with_road(p), {0, 0.5f, z}) { p.run(1.0f); }
    /// Four seconds at 1500 N m a rear wheel (3000 N each: about 1.5 m/s² for 4 t).
    void up_to_speed() {
        // The throttle stays on after this returns, so callers that brake or coast call drive(0)
        // first.
        t.drive(1500);
        p.run(4.0f);
    }
};

} // namespace

TEST(WheelCollider, TruckSettlesOnItsSuspension) {
    PhysicsScene p;
    p.ground();
    TestTruck t(p, {0, 0.5f, 0});
    p.run(3.0f);
    for (WheelCollider* w : t.wheels) {
        engine::WheelHit hit;
        ASSERT_TRUE(w->get_ground_hit(hit));
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
        EXPECT_NEAR(hit.force, 4000 * 9.81f / 4, 4000 * 9.81f / 4 * 0.25f); // about a quarter of the weight each
        vec3 centre;
        quat rotation;
        w->get_world_pose(centre, rotation);
        EXPECT_NEAR(centre.y, 0.5f, 0.01f); // one radius above the ground
    }
    EXPECT_LT(glm::length(t.body->velocity()), 0.05f);
}

TEST(WheelCollider, MotorTorqueAcceleratesAndRpmMatchesSpeed) {
    // Starting at z = -150 leaves room ahead on a road that ends at z = 200.
    OnTheRoad r(-150);
    auto& t = r.t;
    r.up_to_speed();
    float v = t.forward_speed();
    // Four seconds at 1.5 m/s² would ideally give 6 m/s over 12 m. The bounds leave room for
    // losses but rule out wheels that barely drive.
    EXPECT_GT(v, 4.0f);
    EXPECT_LT(v, 6.5f);
    EXPECT_GT(t.root->node().position().z, -150 + 8.0f);
    EXPECT_NEAR(t.root->node().position().x, 0.0f, 0.1f); // straight ahead
    // At 6 m/s a wheel of radius 0.5 turns 6 / 3.14 = 1.91 times a second, or 115 rpm. All four
    // are checked, so the driven wheels may not spin and the free ones must roll along.
    for (WheelCollider* w : t.wheels) EXPECT_NEAR(w->rpm(), v / (2 * glm::pi<float>() * 0.5f) * 60, 0.02f * w->rpm());
}

TEST(WheelCollider, BrakeTorqueStopsTheTruckAndHoldsIt) {
    OnTheRoad r(-150);
    auto& [p, t] = r;
    r.up_to_speed();
    // Without real speed first, the stop below would prove nothing.
    ASSERT_GT(t.forward_speed(), 4.0f);
    t.drive(0);
    // From about 6 m/s this takes roughly 2 s, so the 3 s run also shows that the brake doesn't
    // push the truck backwards once it stands.
    t.brake(3000); // 6000 N per rear wheel, within grip: about 3 m/s²
    p.run(3.0f);
    EXPECT_NEAR(t.forward_speed(), 0.0f, 0.02f);
    vec3 stopped = t.root->node().position();
    p.run(2.0f);
    EXPECT_LT(glm::distance(t.root->node().position(), stopped), 0.01f);
    for (WheelCollider* w : t.wheels) EXPECT_NEAR(w->rpm(), 0.0f, 0.5f);
}

TEST(WheelCollider, RollingOnWithoutTorqueSlowsOnlyGently) {
    OnTheRoad r(-150);
    auto& [p, t] = r;
    r.up_to_speed();
    t.drive(0);
    float before = t.forward_speed();
    p.run(2.0f);
    float after = t.forward_speed();
    EXPECT_LT(after, before);            // rolling loss
    EXPECT_GT(after, before - 2 * 0.3f); // about 0.15 m/s² of it, not a brake
}

TEST(WheelCollider, SteeringTurnsTheTruckRight) {
    OnTheRoad r(-50);
    auto& [p, t] = r;
    t.drive(1500);
    t.steer(20);
    p.run(5.0f);
    vec3 forward = t.root->node().forward();
    EXPECT_GT(forward.x, 0.3f); // heading has swung clockwise seen from above
    EXPECT_GT(t.root->node().position().x, 1.0f);
    EXPECT_GT(t.root->node().up().y, 0.98f); // still on its wheels
    // For example, at 5 m/s the formula gives 5·0.364 / 4 = 0.455 rad/s.
    float yaw_rate = t.body->angular_velocity().y;
    // A rolling, gripping truck turns at v·tan(steer)/wheelbase.
    EXPECT_NEAR(yaw_rate, t.forward_speed() * std::tan(glm::radians(20.0f)) / 4.0f, 0.15f * std::fabs(yaw_rate));
}

TEST(WheelCollider, BrakeHoldsTheTruckOnASlopeThatItRollsDownOtherwise) {
    for (bool braked : {true, false}) {
        SCOPED_TRACE(braked ? "braked" : "free");
        PhysicsScene p;
        engine::SceneObject& slope = p.object("Slope", {0, -0.5f, 0});
        slope.add_component<engine::BoxCollider>().size = {100, 1, 100};
        quat tilt = engine::euler(-10, 0, 0); // rises towards +z
        slope.node().set_rotation(tilt);
        // Position and rotation are both tilted, so all four wheels meet the slope together
        // instead of the truck dropping onto one axle.
        TestTruck t(p, tilt * vec3(0, 0.5f, 0), tilt);
        // Holding 4 t on 10 degrees takes about 6.8 kN. The rear brakes offer 2·3000 / 0.5 = 12
        // kN.
        t.brake(braked ? 3000.0f : 0.0f);
        p.run(2.0f);
        vec3 settled = t.root->node().position();
        p.run(3.0f);
        // Measured after 2 s of settling, so the sag of the suspension isn't counted as rolling.
        // Unbraked, the pull along the slope is about 1.7 m/s², which makes 2 m a low bar.
        float moved = glm::distance(t.root->node().position(), settled);
        if (braked) EXPECT_LT(moved, 0.01f);
        else EXPECT_GT(moved, 2.0f);
    }
}

TEST(WheelCollider, WheelInTheAirHangsAtFullTravelAndSpinsUnderTorque) {
    PhysicsScene p;
    engine::SceneObject& stand = p.box("Stand", {0, 5, 0}, vec3(1.0f), 100);
    stand.get_component<RigidBody>()->set_kinematic(true);
    auto& w = p.object("Wheel", {0, -1, 0}, &stand.node()).add_component<WheelCollider>();
    w.motor_torque = 10;
    p.run(1.0f);
    EXPECT_FALSE(w.is_grounded());
    engine::WheelHit hit;
    EXPECT_FALSE(w.get_ground_hit(hit));
    vec3 centre;
    quat rotation;
    w.get_world_pose(centre, rotation);
    // The wheel is attached at 5 - 1 = 4, and with nothing below it drops by the full travel of
    // 0.3.
    EXPECT_NEAR(centre.y, 4.0f - 0.3f, 1e-4f);
    // 10 N·m on 0.5·20·0.5² = 2.5 kg·m² for 1 s: 4 rad/s.
    EXPECT_NEAR(w.rpm(), 4.0f * 60 / (2 * glm::pi<float>()), 0.5f);
    w.motor_torque = 0;
    w.brake_torque = 100;
    p.run(0.5f);
    // The brake can take off 100 / 2.5 = 40 rad/s², so 4 rad/s is gone in 0.1 s. Exact zero
    // requires it to stop there and not swing into reverse.
    EXPECT_EQ(w.rpm(), 0.0f);
}

TEST(WheelCollider, WorldPoseCarriesSteerAndSpin) {
    PhysicsScene p;
    engine::SceneObject& stand = p.box("Stand", {0, 5, 0}, vec3(1.0f), 100);
    stand.get_component<RigidBody>()->set_kinematic(true);
    auto& w = p.object("Wheel", {0, -1, 0}, &stand.node()).add_component<WheelCollider>();
    w.steer_angle = 30;
    p.h.step();
    vec3 centre;
    quat rotation;
    w.get_world_pose(centre, rotation);
    // The wheel has had no motor torque, so steering alone turns its forward axis: 30 degrees
    // gives x = 0.5 and z = 0.866.
    vec3 heading = rotation * engine::kForward;
    EXPECT_NEAR(heading.x, std::sin(glm::radians(30.0f)), 1e-4f); // turned right
    EXPECT_NEAR(heading.z, std::cos(glm::radians(30.0f)), 1e-4f);
}

TEST(WheelCollider, ALightBodyUnderTheWheelsIsPushedNotFlung) {
    // A 4 t truck at 10 m/s runs over traffic cones of 4 kg, straight on and with one wheel.
    struct Case { float x; } cases[] = {{-1.3f}, {-1.1f}, {-0.9f}, {0.0f}, {0.6f}, {1.0f}};
    // The wheels run at x = -1.1 and 1.1. The cases put the cone around the left wheel, midway
    // between the two, and just inside the right one.
    for (Case c : cases) {
        SCOPED_TRACE(c.x);
        PhysicsScene p;
        p.ground({400, 1, 400});
        TestTruck t(p, {0, 0.5f, -40});
        auto& cone = p.box("Cone", {c.x, 0.35f, -20}, {0.4f, 0.7f, 0.4f}, 4.0f);
        auto* body = cone.get_component<RigidBody>();
        p.run(1.0f);
        t.body->set_velocity({0, 0, 10});
        t.drive(800);
        float fastest = 0, lowest = 1;
        // 180 frames are 3 s, or about 30 m at 10 m/s, enough for the rear axle to pass the cone
        // too.
        for (int i = 0; i < 180; ++i) {
            p.h.step();
            // Extremes are collected every frame, because a short fling or a dip into the ground
            // could be over by the end.
            fastest = std::max(fastest, glm::length(body->velocity()));
            lowest = std::min(lowest, cone.node().position().y);
        }
        EXPECT_LT(fastest, 25.0f);  // a tyre shoves it at about twice its own speed at most
        EXPECT_GT(lowest, 0.0f);    // never into the ground
        EXPECT_GT(t.body->node().up().y, 0.95f);
    }
}

TEST(WheelCollider, SmallFastBodiesDoNotTunnelThroughTheGround) {
    // In one 0.02 s step these bodies travel 1.6, 2.6 and 0.8 m, many times their own thickness,
    // so checking for overlap at the end of each step could miss the ground.
    struct Case { vec3 size; float speed; } cases[] = {{vec3(0.1f), 80.0f}, {{0.3f, 0.05f, 0.3f}, 130.0f}, {vec3(0.2f), 40.0f}};
    for (Case c : cases) {
        PhysicsScene p;
        p.ground();
        auto& pebble = p.box("Pebble", {0, 3.7f, 0}, c.size, 0.5f);
        p.h.step();
        pebble.get_component<RigidBody>()->set_velocity({0, -c.speed, 0});
        p.run(1.0f);
        EXPECT_GT(pebble.node().position().y, 0.0f) << c.speed;
    }
}

TEST(WheelCollider, AParkedTruckSleepsOnItsSpringsAndWakesAtOnceWhenDrivenSteeredBrakedOrLifted) {
    struct Case {
        const char* what;
        void (*act)(TestTruck&);
    };
    const Case cases[] = {
        {"throttle", [](TestTruck& t) { t.drive(1500); }},
        {"steering", [](TestTruck& t) { t.steer(10); }},
        {"brake", [](TestTruck& t) { t.brake(500); }},
        {"lift", [](TestTruck& t) { for (WheelCollider* w : t.wheels) w->center.y -= 0.1f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsScene p;
        p.ground();
        TestTruck t(p, {0, 0.5f, 0});
        p.run(6.0f); // dropped onto its springs: settled, then 2 s at rest
        // Has to hold before the disturbance, or being awake afterwards would say nothing about
        // waking.
        ASSERT_TRUE(t.body->is_sleeping());
        for (WheelCollider* w : t.wheels) {
            engine::WheelHit hit;
            ASSERT_TRUE(w->get_ground_hit(hit));
            EXPECT_NEAR(hit.force, 4000 * 9.81f / 4, 4000 * 9.81f / 4 * 0.25f) << "asleep, it still stands on it";
        }
        c.act(t);
        // Two frames make 0.033 s, which always contains at least one step of 0.02 s.
        p.h.step(2); // a physics step
        EXPECT_FALSE(t.body->is_sleeping());
    }
}

TEST(WheelCollider, AWokenTruckDrivesOffAtOnce) {
    PhysicsScene p;
    p.ground();
    TestTruck t(p, {0, 0.5f, 0});
    p.run(6.0f);
    ASSERT_TRUE(t.body->is_sleeping());
    t.drive(1500);
    p.run(1.0f);
    // The ideal speed after 1 s is 1.5 m/s. Needing more than 1.0 leaves at most a third of a
    // second for a slow start.
    EXPECT_GT(t.forward_speed(), 1.0f); // about 1.5 m/s² from the first step
}
