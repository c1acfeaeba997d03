// What the truck and the crane carrier share: throttle, coasting brake, hand brake, steering,
// the wheel meshes, the engine note, the speed read-out and the horn. Every case runs on both.
#include <gtest/gtest.h>

#include <cmath>

#include "VehicleRig.h"
#include "game/vehicles/CarControllerCrane.h"
#include "game/vehicles/CarControllerTruck.h"

namespace {

using namespace vehicle_tests;
using game::vehicles::CarControllerCrane;
using game::vehicles::CarControllerTruck;

template <class C> class SharedDriving : public ::testing::Test {};
using Controllers = ::testing::Types<CarControllerTruck, CarControllerCrane>;
TYPED_TEST_SUITE(SharedDriving, Controllers);

// Checks the front wheels as well, so each caller also proves that neither torque nor brake
// reached the undriven axle.
template <class C> void expect_rear(VehicleRig<C>& r, float motor, float brake, const char* when) {
    for (auto* w : r.rear) {
        EXPECT_FLOAT_EQ(w->motor_torque, motor) << when;
        EXPECT_FLOAT_EQ(w->brake_torque, brake) << when;
    }
    for (auto* w : r.front) { // the front wheels are never driven or braked
        EXPECT_EQ(w->motor_torque, 0.0f) << when;
        EXPECT_EQ(w->brake_torque, 0.0f) << when;
    }
}

float number(const engine::json& j) { return j.get<float>(); }

// Measured as a signed difference from zero, so a needle past the zero mark reads as a negative
// angle. Full scale is 117.7 - 201 = -83.3, which would not compare if it came back as 276.7.
float needle_angle(const Node& n) { return engine::delta_angle(0.0f, n.euler_angles().z); }

TYPED_TEST(SharedDriving, ThrottleReleasesTheCoastingBrakeInTheSameStep) {
    VehicleRig<TypeParam> r;
    // The rows depend on their order, because one rig runs through them all. The coasting rows
    // expect the motor torque of the row before: half throttle gives 1500 x 0.5 = 750, and 750 is
    // still there when the throttle returns to zero, with the 300 brake holding against it.
    struct Step { float vertical, motor, brake; const char* when; } steps[] = {
        {0.0f, 0.0f, 300.0f, "coasting from rest"},
        {0.5f, 750.0f, 0.0f, "half throttle"},
        {0.0f, 750.0f, 300.0f, "coasting keeps the last motor torque"},
        {-1.0f, -1500.0f, 0.0f, "reverse"},
        {0.0f, -1500.0f, 300.0f, "coasting after reverse"},
    };
    for (const Step& s : steps) {
        r.axes(s.vertical, 0);
        r.frames(1);
        expect_rear(r, s.motor, s.brake, s.when);
    }
}

TYPED_TEST(SharedDriving, TheThrottleKeyDrivesThroughTheSmoothedAxis) {
    VehicleRig<TypeParam> r;
    // One frame passes without the key, so the key press falls in a frame of its own.
    r.frames(1);
    r.h.hold(KeyCode::W);
    r.frames(1);
    float axis = r.h.input().axis("Vertical");
    // The axis must lie strictly between 0 and 1 here. At exactly 1 the torque check could not
    // tell the smoothed axis from the raw key.
    ASSERT_GT(axis, 0.0f);
    ASSERT_LT(axis, 1.0f);
    expect_rear(r, 1500.0f * axis, 0.0f, "first frame of the key");
}

// Follows one hand brake press through four states. While held, the rear brake is 2000 and the
// motor torque of the last throttle stays, even with the axis back at zero. The frame of the
// release clears both, and the 300 coasting brake returns one frame later.
TYPED_TEST(SharedDriving, HandBrakeKeepsTheMotorAndItsReleaseFrameLeavesTheWheelsFree) {
    VehicleRig<TypeParam> r;
    r.axes(1, 0);
    r.h.hold(kHandBrake);
    r.frames(1);
    expect_rear(r, 1500.0f, 2000.0f, "hand brake while throttling");
    r.axes(0, 0);
    r.frames(1);
    expect_rear(r, 1500.0f, 2000.0f, "hand brake beats the coasting brake");
    r.h.release(kHandBrake);
    r.frames(1);
    expect_rear(r, 0.0f, 0.0f, "every step of the release frame: unbraked and unpowered");
    r.frames(1);
    expect_rear(r, 0.0f, 300.0f, "the next frame coasts again");

    r.axes(0.5f, 0); // released while throttling: the plain throttle values
    r.h.hold(kHandBrake);
    r.frames(1);
    r.h.release(kHandBrake);
    r.frames(1);
    expect_rear(r, 750.0f, 0.0f, "released while throttling");
}

TYPED_TEST(SharedDriving, TheDefaultHandBrakeIsWeakerThanTheCoastingBrake) {
    VehicleRig<TypeParam> r;
    // A default-constructed controller supplies the class's own brake values, which replace the
    // ones the rig set. The expected 50 and 980 therefore come from the controller's defaults, not
    // from the rig's 2000 and 300.
    TypeParam defaults;
    r.car->maxBrake = defaults.maxBrake;
    r.car->braking_on_the_go = defaults.braking_on_the_go;
    r.h.hold(kHandBrake);
    r.frames(1);
    expect_rear(r, 0.0f, 50.0f, "hand brake replaces the coasting brake");
    r.h.release(kHandBrake);
    // Two frames are needed: the first is the release frame, which leaves the wheels unbraked, and
    // the second applies the coasting brake.
    r.frames(2);
    expect_rear(r, 0.0f, 980.0f, "coasting");
}

TYPED_TEST(SharedDriving, SteeringTurnsOnlyTheFrontWheels) {
    VehicleRig<TypeParam> r;
    // The angle follows the axis within a single frame, with no smoothing of its own: 0.5 gives 15
    // degrees, -1 gives -30, and 0 brings the wheels straight back to centre.
    for (float steer : {0.5f, -1.0f, 0.0f}) {
        r.axes(0, steer);
        r.frames(1);
        for (auto* w : r.front) EXPECT_FLOAT_EQ(w->steer_angle, 30.0f * steer);
        for (auto* w : r.rear) EXPECT_EQ(w->steer_angle, 0.0f);
    }
}

TYPED_TEST(SharedDriving, StartSetsTheCentreOfMassAndTheEnginePitch) {
    VehicleRig<TypeParam> r;
    // A starting pitch that matches neither 1 nor the idle 0.8 shows that Start overwrites
    // whatever the source had. The expected result is 1 + (0.8 - 1) x 0.06 = 0.988.
    r.engine_sound->pitch = 0.3f;
    r.frames(1);
    EXPECT_EQ(r.body->center_of_mass(), r.com->local_position());
    // Start set 1, then the first frame's SoundCar pulled it towards the idle pitch.
    EXPECT_FLOAT_EQ(r.engine_sound->pitch, engine::lerp(1.0f, 0.8f, 0.04f * 1.5f));
}

TYPED_TEST(SharedDriving, EnginePitchRisesUnderThrottleAndFallsFasterAtIdle) {
    VehicleRig<TypeParam> r;
    r.frames(1);
    // The size of the throttle does not matter, only whether there is any: -0.4 aims at the same
    // 1.6 as full throttle. Each frame moves the pitch part of the remaining way, so from 0.988
    // one throttled frame gives 0.988 + 0.612 x 0.032, about 1.008.
    for (float vertical : {1.0f, -0.4f, 0.0f}) { // either direction of throttle raises it
        r.axes(vertical, 0);
        for (int i = 0; i < 5; ++i) {
            float before = r.engine_sound->pitch;
            r.frames(1);
            float target = vertical != 0.0f ? 1.6f : 0.8f;
            float rate = vertical != 0.0f ? 0.8f : 1.5f;
            EXPECT_FLOAT_EQ(r.engine_sound->pitch, engine::lerp(before, target, 0.04f * rate));
        }
    }
}

TYPED_TEST(SharedDriving, HangingWheelsDropByTheOffsetAndPoseWithSteerAndRoll) {
    // The false argument leaves the wheels hanging, so the mesh height comes from the hanging pose
    // and not from a ground contact.
    VehicleRig<TypeParam> r(false);
    r.axes(0, 0.5f);
    r.frames(3);
    auto wheels = r.field("wheels");
    ASSERT_EQ(wheels.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // The wheel records list the two front wheels first and then the two rear ones, which is
        // why index 2 maps to the first rear mesh.
        Node* mesh = i < 2 ? r.front_meshes[i] : r.rear_meshes[i - 2];
        vec3 p = mesh->local_position();
        EXPECT_FLOAT_EQ(p.y, -0.05f - 0.1f) << "wheel " << i;
        EXPECT_FLOAT_EQ(p.x, number(wheels[i]["wheelStartPos"][0]));
        float steer = i < 2 ? 15.0f : 0.0f;
        engine::quat expected = engine::euler(number(wheels[i]["rotation"]), steer, 90.0f);
        // A quaternion and its negation describe the same rotation, so the absolute dot product is
        // compared with 1 instead of the components.
        EXPECT_NEAR(std::abs(glm::dot(mesh->local_rotation(), expected)), 1.0f, 1e-6f) << "wheel " << i;
    }
}

TYPED_TEST(SharedDriving, GroundedWheelsSitTheirRadiusAboveTheContact) {
    VehicleRig<TypeParam> r;
    r.frames(250); // settled on its springs
    // The height check only means something at rest; a vehicle still bouncing on its springs would
    // move between the wheel update and the measurement.
    ASSERT_LT(r.speed(), 1e-3f);
    for (std::size_t i = 0; i < 4; ++i) {
        WheelCollider* col = i < 2 ? r.front[i] : r.rear[i - 2];
        Node* mesh = i < 2 ? r.front_meshes[i] : r.rear_meshes[i - 2];
        engine::WheelHit hit;
        ASSERT_TRUE(col->get_ground_hit(hit)) << "wheel " << i;
        // Projecting on the vehicle's up direction leaves out any sideways distance between the
        // mesh and the contact point, so only the height above the ground counts.
        float d = glm::dot(mesh->position() - hit.point, r.car->node().up());
        EXPECT_NEAR(d, kWheelRadius, 2e-3f) << "wheel " << i;
    }
}

TYPED_TEST(SharedDriving, SpinFollowsTheRpmEveryStepAndWraps) {
    VehicleRig<TypeParam> r(false);
    r.axes(1, 0);
    r.h.set_frame_time(0.02f); // one physics step per frame
    r.h.step();
    bool wrapped = false;
    for (int i = 0; i < 150; ++i) {
        // The angle and the rpm are both read before the step, because the update adds the spin
        // from the rpm it finds. At 50 rpm one step adds 0.02 x 50 x 6 = 6 degrees, so 357 wraps
        // to 3.
        float before = number(r.field("wheels")[2]["rotation"]);
        float rpm = r.rear[0]->rpm(); // as left by the last step, read by this step's UpdateWheels
        r.h.step();
        float after = number(r.field("wheels")[2]["rotation"]);
        EXPECT_NEAR(after, engine::repeat(before + 0.02f * rpm * 360.0f / 60.0f, 360.0f), 1e-3f) << "step " << i;
        EXPECT_GE(after, 0.0f);
        EXPECT_LT(after, 360.0f);
        // In forward spin the stored angle can only drop by wrapping, so a smaller value marks a
        // completed turn. Without one, the range checks above would prove little.
        wrapped = wrapped || after < before;
    }
    EXPECT_TRUE(wrapped) << "a driven wheel in the air spins past a full turn";
}

TYPED_TEST(SharedDriving, TheNeedleShowsTheBodySpeed) {
    VehicleRig<TypeParam> r;
    r.axes(1, 0);
    for (int i = 0; i < 4; ++i) {
        r.frames(25);
        // The needle rests at 117.7 and swings down by 201 degrees up to a speed of 29, where it
        // stops. At 14.5 it would stand at 117.7 - 100.5 = 17.2.
        EXPECT_NEAR(needle_angle(*r.needle), 117.7f - 201.0f * std::min(r.speed() / 29.0f, 1.0f), 1e-2f);
    }
    EXPECT_GT(r.speed(), 1.0f);
}

TYPED_TEST(SharedDriving, TheHornIsAOneShotOnSoundSusOnlyWhileAllowed) {
    VehicleRig<TypeParam> r;
    r.frames(1);
    // The horn shares this source with the suspension sound, so a looping clip is started first to
    // show that a one-shot plays over it.
    r.sus->clip = "suspension";
    r.sus->loop = true;
    r.sus->play();
    r.h.tap(kHorn);
    EXPECT_EQ(r.sus->state().one_shots_started, 1);
    EXPECT_TRUE(r.sus->state().playing) << "the horn does not cut what plays there";
    r.h.step(); // held across frames: one press, one horn
    EXPECT_EQ(r.sus->state().one_shots_started, 1);

    r.car->keyHorn_Bool = false;
    r.h.tap(kHorn);
    r.h.step();
    // The count is still 1 from the first press, so the press made with the horn disallowed added
    // nothing.
    EXPECT_EQ(r.sus->state().one_shots_started, 1);
}

TYPED_TEST(SharedDriving, AMeshListShorterThanItsWheelsLeavesThatWheelUnposed) {
    VehicleRig<TypeParam> r;
    // Removes the second front mesh but not its collider. The record of that wheel stays in the
    // list with a null mesh, and ten frames must run with it while the collider keeps steering.
    r.car->wheelsF.pop_back();
    r.axes(1, 0.5f);
    r.frames(10);
    for (auto* w : r.front) EXPECT_FLOAT_EQ(w->steer_angle, 15.0f) << "the wheel itself still steers";
    EXPECT_EQ(r.field("wheels")[1]["wheelTransform"], nullptr);
}

} // namespace
