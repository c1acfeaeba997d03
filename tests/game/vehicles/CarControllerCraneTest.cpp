// The crane carrier: while blockCarController is false (crane work) the physics tick only holds
// it (no drive torque, the coasting brake), yet the frame tick still runs.
#include "game/vehicles/CarControllerCrane.h"

#include <gtest/gtest.h>

#include "VehicleRig.h"

namespace {

using namespace vehicle_tests;
using game::vehicles::CarControllerCrane;

// The blocked phase changes both axes and the hand brake after driving has been cut, so a value
// that still followed the controls would show. Front steering stays at 30 x 0.5 = 15 degrees, and
// the wheel meshes keep their stored rotations exactly.
TEST(CarControllerCrane, BlockedDrivingDropsTheTorqueBrakesAndKeepsSteeringAndWheelPoses) {
    VehicleRig<CarControllerCrane> r;
    // With half a share the 300 coasting brake appears on the front wheels as 150, so the test can
    // tell a braked front axle from an untouched one.
    r.car->frontBrakeShare = 0.5f;
    r.axes(1, 0.5f);
    r.frames(20);
    r.car->blockCarController = false;
    r.frames(1);
    std::vector<engine::quat> poses;
    for (Node* m : r.front_meshes) poses.push_back(m->local_rotation());
    r.axes(0, -1);
    // The held hand brake must not count while driving is blocked: the rear wheels show 300, and
    // 2000 only after the flag is set again.
    r.h.hold(kHandBrake);
    float pitch = r.engine_sound->pitch;
    r.frames(10);
    for (auto* w : r.front) {
        EXPECT_FLOAT_EQ(w->steer_angle, 15.0f);
        EXPECT_FLOAT_EQ(w->brake_torque, 150.0f);
    }
    for (auto* w : r.rear) {
        EXPECT_FLOAT_EQ(w->motor_torque, 0.0f) << "crane work must not leave the carrier driving";
        EXPECT_FLOAT_EQ(w->brake_torque, 300.0f);
    }
    for (std::size_t i = 0; i < poses.size(); ++i) EXPECT_EQ(r.front_meshes[i]->local_rotation(), poses[i]);
    EXPECT_GT(r.engine_sound->pitch, pitch) << "the note still aims at the driving pitch of the last throttle";

    r.car->blockCarController = true;
    r.frames(1);
    for (auto* w : r.front) EXPECT_FLOAT_EQ(w->steer_angle, -30.0f);
    for (auto* w : r.rear) EXPECT_FLOAT_EQ(w->brake_torque, 2000.0f);
}

TEST(CarControllerCrane, FieldsReadFromSceneFilesInTheirOrder) {
    VehicleRig<CarControllerCrane> r;
    std::vector<std::string> names;
    for (const auto& f : r.h.engine().registry().find("CarControllerCrane")->fields) names.push_back(f.name);
    // Comparing whole vectors checks order as well as names, so adding, renaming or moving a field
    // means updating this list too.
    std::vector<std::string> expected = {
        "keyControllerScript", "rg", "WColForward", "WColBack", "wheelsF", "wheelsB", "wheelOffset",
        "wheelRadius", "maxSteer", "maxAccel", "maxBrake", "braking_on_the_go", "frontBrakeShare", "serviceBrake", "COM", "wheels",
        "startPitch", "minPitch", "maxPitch", "audioSourceCar", "starSCar", "SoundSus", "horn",
        "keyHorn_Bool", "blockCarController"};
    EXPECT_EQ(names, expected);
}

} // namespace
