/*
 * Turns pedal, steering and hand-brake input into wheel torques and steer angles on the physics
 * step, and moves the wheel meshes and the engine note on the frame update. The speed along the
 * heading, read from the rigid body, decides whether the pedal brakes or drives, narrows the
 * steering and feeds the note. Setup has to come before the first mesh update, which reuses the
 * rotations recorded there.
 */
#include "kits/vehicle/VehicleController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "kits/vehicle/DrivingPresets.h"

namespace kits::vehicle {
namespace {
constexpr float kDirectionChange = 0.5f; ///< below this speed the pedal reverses instead of braking, m/s
constexpr float kReverseShare = 0.4f;    ///< top speed in reverse, fraction of topSpeed
constexpr float kParkedSpeed = 0.5f;     ///< an engine that is off holds the vehicle below this speed, m/s

/// Calls f(wheel, mesh) for every wheel that has a mesh, index for index.
template <class F>
void each_pair(const std::vector<engine::Weak<engine::WheelCollider>>& wheels,
               const std::vector<engine::Weak<engine::Node>>& meshes, F&& f) {
    for (std::size_t i = 0; i < std::min(wheels.size(), meshes.size()); ++i)
        if (wheels[i].get() && meshes[i].get()) f(*wheels[i].get(), *meshes[i].get());
}
} // namespace

// Records each mesh's rotation in its wheel's frame, so a mesh modelled at an angle keeps that
// angle as the wheel turns. Front pairs go before rear pairs, the order pose_meshes() counts in.
void VehicleController::start() {
    meshTurns.clear();
    auto take = [this](engine::WheelCollider& w, engine::Node& mesh) {
        engine::vec3 p;
        engine::quat r;
        w.get_world_pose(p, r);
        meshTurns.push_back(glm::inverse(r) * mesh.rotation());
    };
    each_pair(frontWheels, frontMeshes, take);
    each_pair(rearWheels, rearMeshes, take);
    SetPreset(drivingPreset);
    // startEngine() returns at once when engineRunning is already set, so a scene that begins with
    // the engine on gets its loop here.
    loop_sound(engineRunning);
}

void VehicleController::update() {
    engine_key();
    pose_meshes();
    engine_note();
}

void VehicleController::fixed_update() {
    // Must come before burn_fuel(), which reads the rear wheels' motor torque. If the tank runs
    // dry there, the torque set here stays on the wheels until the next step.
    drive(input().axis("Vertical"), input().axis("Horizontal"));
    burn_fuel();
}

void VehicleController::drive(float throttle, float steer) {
    throttleInput = throttle;
    steer_towards(steer);
    float s = forward_speed();
    float motor = 0.0f, brake = 0.0f;
    if (throttle > 0.0f) {
        if (s < -kDirectionChange) brake = brakeTorque * throttle;
        else if (engineRunning && s < topSpeed) motor = motorTorque * throttle;
    } else if (throttle < 0.0f) {
        // With the default values a full back pedal at 10 m/s gives brake = -4000 * -1 = 4000; at
        // 0.3 m/s it gives motor = 1200 * -1 = -1200, and the pull ends at -22 * 0.4 = -8.8 m/s.
        if (s > kDirectionChange) brake = -brakeTorque * throttle;
        else if (engineRunning && s > -topSpeed * kReverseShare) motor = reverseTorque * throttle;
    }
    // Taken before the coasting torque replaces brake, so a released pedal reports 0 to a coupled
    // trailer. The test avoids dividing by a brakeTorque of 0.
    serviceBrake = brakeTorque > 0.0f ? brake / brakeTorque : 0.0f;
    if (throttle == 0.0f) brake = coastTorque;
    set_front_brake(brake);
    bool parked = !engineRunning && std::abs(s) < kParkedSpeed;
    // The hand brake replaces the rear motor and pedal torques instead of adding to them; the
    // front wheels keep what set_front_brake() gave them.
    if (input().held(handBrakeKey) || parked) set_rear(0.0f, handBrakeTorque);
    else set_rear(motor, brake);
}

void VehicleController::steer_towards(float steer) {
    const DrivingPreset* preset = driving_preset(drivingPreset);
    // At 11 m/s with the defaults, fade is 1 - 0.65 * 0.5 = 0.675, so full lock under a preset
    // steering of 1 asks for 32 * 0.675 = 21.6 degrees. The 0.1 floor avoids dividing by a
    // topSpeed of 0.
    float fade = engine::lerp(1.0f, highSpeedSteer, std::abs(forward_speed()) / std::max(topSpeed, 0.1f));
    float target = maxSteer * (preset ? preset->steering : 1.0f) * fade * steer;
    steerAngle = engine::move_towards(steerAngle, target, steerSpeed * time().fixed_delta);
    for (auto& w : frontWheels)
        if (auto* c = w.get()) c->steer_angle = steerAngle;
}

void VehicleController::set_rear(float motor, float brake) {
    for (auto& w : rearWheels)
        if (auto* c = w.get()) {
            c->motor_torque = motor;
            c->brake_torque = brake;
        }
}

void VehicleController::set_front_brake(float brake) {
    for (auto& w : frontWheels)
        if (auto* c = w.get()) {
            c->motor_torque = 0.0f;
            c->brake_torque = brake;
        }
}

void VehicleController::pose_meshes() {
    std::size_t i = 0;
    auto pose = [this, &i](engine::WheelCollider& w, engine::Node& mesh) {
        // The index counts visited pairs, not wheels, so offsets match only while the same pairs
        // exist as at start. Once the offsets are used up, further pairs stay unposed.
        if (i >= meshTurns.size()) return;
        engine::vec3 p;
        engine::quat r;
        w.get_world_pose(p, r);
        mesh.set_position(p);
        mesh.set_rotation(r * meshTurns[i++]);
    };
    each_pair(frontWheels, frontMeshes, pose);
    each_pair(rearWheels, rearMeshes, pose);
}

// Without a body the speed reads 0, so the pedal drives either way at once and a stopped engine
// counts as parked.
float VehicleController::forward_speed() const {
    const engine::RigidBody* b = body.get();
    return b ? glm::dot(b->velocity(), b->node().forward()) : 0.0f;
}

void VehicleController::SetPreset(int index) {
    // The index is corrected before the lookup, because the result of driving_preset() is
    // dereferenced unchecked.
    drivingPreset = known_driving_preset(index);
    grip.apply(*driving_preset(drivingPreset), frontWheels, rearWheels);
}

VehicleController* VehicleController::on_or_above(const engine::SceneObject& object) {
    return object.get_component_in_parent<VehicleController>();
}

VehicleController* VehicleController::first_in(const engine::Scene& scene) {
    return scene.find_component<VehicleController>();
}

void VehicleController::describe(engine::TypeBuilder<VehicleController>& t) {
    t.required("body", &VehicleController::body);
    t.field("frontWheels", &VehicleController::frontWheels);
    t.field("rearWheels", &VehicleController::rearWheels);
    t.field("frontMeshes", &VehicleController::frontMeshes);
    t.field("rearMeshes", &VehicleController::rearMeshes);
    t.field("motorTorque", &VehicleController::motorTorque);
    t.field("reverseTorque", &VehicleController::reverseTorque);
    t.field("brakeTorque", &VehicleController::brakeTorque);
    t.field("handBrakeTorque", &VehicleController::handBrakeTorque);
    t.field("coastTorque", &VehicleController::coastTorque);
    t.field("topSpeed", &VehicleController::topSpeed);
    t.field("maxSteer", &VehicleController::maxSteer);
    t.field("highSpeedSteer", &VehicleController::highSpeedSteer);
    t.field("steerSpeed", &VehicleController::steerSpeed);
    t.field("handBrakeKey", &VehicleController::handBrakeKey);
    t.field("engineKey", &VehicleController::engineKey);
    t.field("enginePadKey", &VehicleController::enginePadKey);
    describe_engine(t);
    t.field("drivingPreset", &VehicleController::drivingPreset);
    t.hidden("steerAngle", &VehicleController::steerAngle);
    t.hidden("throttleInput", &VehicleController::throttleInput);
    t.hidden("serviceBrake", &VehicleController::serviceBrake);
    t.op("startEngine", &VehicleController::startEngine);
    t.op("stopEngine", &VehicleController::stopEngine);
    t.op("toggleEngine", &VehicleController::toggleEngine);
    t.op("addFuel", &VehicleController::addFuel);
    t.op("SetPreset", &VehicleController::SetPreset);
}

} // namespace kits::vehicle
