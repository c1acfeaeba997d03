/*
 * Turns the two input axes into steering, motor torque and brake torque, then makes the wheel
 * meshes, needle and engine note follow. The physics step runs CarMove before UpdateWheels, so the
 * meshes show the steer angle just set. CarMove leaves its throttle input in starSCar, which the
 * frame tick reads to choose a pitch target. Mesh movement depends on the records that start
 * builds. Torques stay on the colliders until overwritten, so each throttle branch sets the brakes
 * afresh on both axles.
 */
#include "game/vehicles/CarController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/vehicles/CarControllerCrane.h"
#include "game/vehicles/CarControllerTruck.h"
#include "game/vehicles/UISpeedTractor.h"
#include "kits/vehicle/DrivingPresets.h"

namespace game::vehicles {
namespace {
constexpr float kNeedleTopSpeed = 29.0f; ///< speed at the needle's end stop, world units per second
constexpr float kPitchRise = 0.8f;       ///< engine pitch approach rate under throttle, per second
constexpr float kPitchFall = 1.5f;       ///< engine pitch approach rate at idle, per second
constexpr float kWheelRoll = 90.0f;      ///< fixed roll of the wheel meshes about z, degrees
constexpr float kServiceBrakeSpeed = 0.5f; ///< rolling speed above which an opposing input brakes, m/s
} // namespace

template <class Self> void CarController<Self>::on_create() {
    wheels.reserve(WColForward.size() + WColBack.size());
}

template <class Self> void CarController<Self>::start() {
    if (auto* engine_sound = audioSourceCar.get()) engine_sound->pitch = startPitch;
    if (auto* body = rg.get(); body && COM.get()) body->set_center_of_mass(COM->local_position());
    // Emptied first so that a repeated start rebuilds the records instead of adding every wheel
    // twice.
    wheels.clear();
    wheels.reserve(WColForward.size() + WColBack.size());
    // A mesh list shorter than its collider list is a scene fault; the wheel then has no mesh.
    for (std::size_t i = 0; i < WColForward.size(); ++i)
        wheels.push_back(SetupWheels(i < wheelsF.size() ? wheelsF[i].get() : nullptr, WColForward[i].get()));
    for (std::size_t i = 0; i < WColBack.size(); ++i)
        wheels.push_back(SetupWheels(i < wheelsB.size() ? wheelsB[i].get() : nullptr, WColBack[i].get()));
}

template <class Self> void CarController<Self>::update() {
    SoundCar();
    show_speed();
    if (key_pressed(&KeyController::beepSound) && keyHorn_Bool)
        if (engine::AudioSource* source = sound_sus()) source->play_one_shot(horn, 1.0f);
}

template <class Self> void CarController<Self>::fixed_update() {
    CarMove(input().axis("Vertical"), input().axis("Horizontal"));
    UpdateWheels();
}

template <class Self> void CarController<Self>::on_disable() { stop_driving(); }

template <class Self> void CarController<Self>::stop_driving() {
    // Left alone, the wheels would keep the last torque and drive on with nobody at the wheel.
    for (auto& rear : WColBack)
        if (auto* c = rear.get()) c->motor_torque = 0.0f;
    // Unlike coast, this brakes the front wheels too, by their frontBrakeShare.
    brake_axles(braking_on_the_go);
}

template <class Self>
typename CarController<Self>::WheelData CarController<Self>::SetupWheels(engine::Node* wheel,
                                                                         engine::WheelCollider* col) const {
    WheelData w;
    w.wheelTransform = wheel;
    w.col = col;
    w.wheelStartPos = wheel ? wheel->local_position() : engine::vec3(0.0f);
    return w;
}

template <class Self> void CarController<Self>::CarMove(float accel, float steer) {
    // With maxSteer 30, a steer input of -0.5 sets -15 degrees on each front wheel.
    for (auto& front : WColForward)
        if (auto* c = front.get()) c->steer_angle = maxSteer * steer;
    // The service brake is tested first because an opposing input is also non-zero and would
    // otherwise reach drive_rear.
    if (brakes_against_rolling(accel)) service_brake(accel);
    else if (accel != 0.0f) drive_rear(accel);
    else coast(); // the motor torque stays as it was
    // Handled after the throttle branch, so maxBrake replaces the rear brake torque set there;
    // motor torque and front brakes keep their values.
    if (key_held(&KeyController::handBrake)) {
        brake_rear(maxBrake);
    } else if (key_released(&KeyController::handBrake)) {
        drive_rear(accel);
    }
    starSCar = accel;
}

template <class Self> void CarController<Self>::drive_rear(float accel) {
    // Releases the front wheels as well, which may still hold torque from the service brake or
    // from stop_driving.
    brake_axles(0.0f);
    for (auto& rear : WColBack)
        if (auto* c = rear.get()) c->motor_torque = maxAccel * accel;
}

template <class Self> void CarController<Self>::coast() {
    // Engine braking works through the driven wheels: the front wheels roll free.
    brake_axles(0.0f);
    // Must follow brake_axles(0), which also clears the rear wheels and would undo this torque.
    brake_rear(braking_on_the_go);
}

template <class Self> bool CarController<Self>::brakes_against_rolling(float accel) const {
    const engine::RigidBody* body = rg.get();
    // Without a body the rolling direction is unknown, so the input counts as drive.
    if (serviceBrake <= 0.0f || accel == 0.0f || !body) return false;
    // Signed speed along the vehicle's nose: positive rolling forward, negative rolling back, with
    // sideways sliding left out.
    float rolling = glm::dot(body->velocity(), body->node().forward());
    // Rolling at 3 with input -1 brakes, since the signs differ. Once the speed is down to 0.5 or
    // less the same input returns false and drives, which lets the vehicle change direction.
    return std::fabs(rolling) > kServiceBrakeSpeed && (rolling > 0.0f) != (accel > 0.0f);
}

template <class Self> void CarController<Self>::service_brake(float accel) {
    // The last drive torque would otherwise keep working against the brakes.
    for (auto& rear : WColBack)
        if (auto* c = rear.get()) c->motor_torque = 0.0f;
    // The sign of the input only chose this branch; its size sets the force. With serviceBrake 400
    // and input -0.5 the rear wheels get 200, and a frontBrakeShare of 0.6 gives the front ones
    // 120.
    brake_axles(serviceBrake * std::fabs(accel));
}

template <class Self> void CarController<Self>::brake_rear(float torque) {
    for (auto& rear : WColBack)
        if (auto* c = rear.get()) c->brake_torque = torque;
}

template <class Self> void CarController<Self>::brake_axles(float rear) {
    brake_rear(rear);
    for (auto& front : WColForward)
        if (auto* c = front.get()) c->brake_torque = rear * frontBrakeShare;
}

template <class Self> void CarController<Self>::UpdateWheels() {
    for (WheelData& w : wheels) pose_wheel(w);
    show_speed();
}

template <class Self> void CarController<Self>::pose_wheel(WheelData& w) const {
    engine::Node* mesh = w.wheelTransform.get();
    engine::WheelCollider* col = w.col.get();
    // wheel_height uses the collider without a check of its own, so this test has to come first.
    if (!mesh || !col) return;
    engine::vec3 p = mesh->local_position();
    mesh->set_local_position({p.x, wheel_height(w, *mesh), p.z});
    // Spin: rpm turns per minute -> degrees in one physics step.
    w.rotation = engine::repeat(w.rotation + time().fixed_delta * col->rpm() * 360.0f / 60.0f, 360.0f);
    // Angles are spin about x, steering about y and the fixed roll about z. At 100 rpm a 0.02 s
    // step adds 12 degrees, so a spin of 355 wraps to 7.
    mesh->set_local_rotation(engine::euler(w.rotation, col->steer_angle, kWheelRoll));
}

template <class Self> float CarController<Self>::wheel_height(const WheelData& w, const engine::Node& mesh) const {
    engine::WheelHit hit;
    // Off the ground the height comes from the stored start position, so repeated airborne steps
    // do not sink the mesh further.
    if (!w.col->get_ground_hit(hit)) return w.wheelStartPos.y - wheelOffset;
    // Seat the mesh so that its centre lies wheelRadius above the contact along the vehicle's up.
    float d = glm::dot(mesh.position() - hit.point, node().up());
    // Corrects the current height by the error: a centre 0.20 above the contact with wheelRadius
    // 0.13 moves down 0.07. A world distance is applied to local y, so the mesh's parent must be
    // unscaled and share the vehicle's up axis.
    return mesh.local_position().y - (d - wheelRadius);
}

template <class Self> void CarController<Self>::SoundCar() {
    engine::AudioSource* engine_sound = audioSourceCar.get();
    if (!engine_sound) return;
    float t = time().frame_delta;
    // A reference, so the assignments below change the playing source directly.
    float& pitch = engine_sound->pitch;
    // Closes a share of the remaining gap each frame, fast at first and then slower. At 0.02 s the
    // share is 1.6 percent, taking pitch 1.0 to 1.016 for a maxPitch of 2.0. Reverse input counts
    // as throttle too.
    if (starSCar != 0.0f) pitch = engine::lerp(pitch, maxPitch, t * kPitchRise);
    else pitch = engine::lerp(pitch, minPitch, t * kPitchFall);
}

template <class Self> void CarController<Self>::show_speed() const {
    const engine::RigidBody* body = rg.get();
    // The length has no sign, so reversing reads like driving forward; a missing body reads as 0.
    float speed = body ? glm::length(body->velocity()) : 0.0f;
    // At 14.5, half of the range, the needle stands midway between its end angles, at 17.2
    // degrees.
    UISpeedTractor::ShowSpeed(speed, 0.0f, kNeedleTopSpeed);
}

template <class Self> engine::AudioSource* CarController<Self>::sound_sus() const {
    engine::SceneObject* o = SoundSus.get();
    return o ? o->get_component<engine::AudioSource>() : nullptr;
}

// The member pointer picks the key, so one helper serves every binding. Without a key record the
// answer is false and the controls stay idle.
template <class Self> bool CarController<Self>::key_held(engine::KeyCode KeyController::*key) const {
    const KeyController* keys = keyControllerScript.get();
    return keys && input().held(keys->*key);
}

template <class Self> bool CarController<Self>::key_pressed(engine::KeyCode KeyController::*key) const {
    const KeyController* keys = keyControllerScript.get();
    return keys && input().pressed(keys->*key);
}

template <class Self> bool CarController<Self>::key_released(engine::KeyCode KeyController::*key) const {
    const KeyController* keys = keyControllerScript.get();
    return keys && input().released(keys->*key);
}

// Kept apart from describe_horn so that the truck can list its lift fields between the two groups.
template <class Self> void CarController<Self>::describe_driving(engine::TypeBuilder<Self>& t) {
    t.field("keyControllerScript", &CarController::keyControllerScript);
    t.required("rg", &CarController::rg);
    t.field("WColForward", &CarController::WColForward);
    t.field("WColBack", &CarController::WColBack);
    t.field("wheelsF", &CarController::wheelsF);
    t.field("wheelsB", &CarController::wheelsB);
    t.field("wheelOffset", &CarController::wheelOffset);
    t.field("wheelRadius", &CarController::wheelRadius);
    t.field("maxSteer", &CarController::maxSteer);
    t.field("maxAccel", &CarController::maxAccel);
    t.field("maxBrake", &CarController::maxBrake);
    t.field("braking_on_the_go", &CarController::braking_on_the_go);
    t.field("frontBrakeShare", &CarController::frontBrakeShare);
    t.field("serviceBrake", &CarController::serviceBrake);
    t.required("COM", &CarController::COM);
    t.hidden("wheels", &CarController::wheels);
    t.hidden("startPitch", &CarController::startPitch);
    t.field("minPitch", &CarController::minPitch);
    t.field("maxPitch", &CarController::maxPitch);
    t.required("audioSourceCar", &CarController::audioSourceCar);
    t.hidden("starSCar", &CarController::starSCar);
}

template <class Self> void CarController<Self>::describe_horn(engine::TypeBuilder<Self>& t) {
    t.required("SoundSus", &CarController::SoundSus);
    t.field("horn", &CarController::horn);
    t.field("keyHorn_Bool", &CarController::keyHorn_Bool);
}

template <class Self> void CarController<Self>::SetPreset(int index) {
    // The result is dereferenced unchecked, which relies on known_driving_preset returning an
    // index that has a preset.
    const kits::vehicle::DrivingPreset& p = *kits::vehicle::driving_preset(kits::vehicle::known_driving_preset(index));
    // Taken once, while maxSteer is still the scene's value, so presets do not compound: from 30,
    // a steering factor of 0.8 gives 24, and a later 1.2 gives 36 rather than 28.8.
    if (sceneSteer < 0.0f) sceneSteer = maxSteer;
    presetGrip.apply(p, WColForward, WColBack);
    maxSteer = sceneSteer * p.steering;
}

// The member bodies exist only here, so another controller type needs its own line here and a
// matching extern declaration in the header, or it will not link.
template class CarController<CarControllerTruck>;
template class CarController<CarControllerCrane>;

} // namespace game::vehicles
