// The engine and the fuel tank of VehicleController: start and stop with their sounds, the
// engine note, and the fuel burnt for the work the engine does.
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/WheelCollider.h"
#include "kits/vehicle/VehicleController.h"

namespace kits::vehicle {
namespace {
constexpr float kRpmToRadians = 2.0f * 3.14159265f / 60.0f; ///< rev/min -> rad/s
constexpr float kThrottleRev = 0.35f; ///< share of the note's range a full throttle adds at standstill
constexpr float kNoteRate = 3.0f;     ///< how fast the note follows the revs, per second
} // namespace

void VehicleController::startEngine() {
    if (engineRunning) return;
    if (fuelTank <= 0.0f) {
        engine::Log::write("the tank is empty: the engine does not start");
        return;
    }
    engineRunning = true;
    play_one_shot(starterClip);
    loop_sound(true);
}

void VehicleController::stopEngine() {
    if (!engineRunning) return;
    engineRunning = false;
    loop_sound(false);
    play_one_shot(stopClip);
}

void VehicleController::toggleEngine() {
    if (engineRunning) stopEngine();
    else startEngine();
}

void VehicleController::addFuel(float units) { fuelTank = engine::clamp(fuelTank + units, 0.0f, fuelCapacity); }

void VehicleController::burn_fuel() {
    if (!engineRunning) return;
    // Work of this step: the engine's own losses plus the power it puts into the driven wheels.
    float power = idlePower;
    for (auto& w : rearWheels)
        if (auto* c = w.get()) power += std::abs(c->motor_torque * c->rpm() * kRpmToRadians);
    addFuel(-power * time().fixed_delta * fuelPerMegajoule * 1e-6f);
    if (fuelTank > 0.0f) return;
    engine::Log::write("the tank is empty: the engine stops");
    stopEngine();
}

void VehicleController::loop_sound(bool on) const {
    engine::AudioSource* s = engineSound.get();
    if (!s) return;
    if (!on) return s->stop();
    s->clip = engineLoop;
    s->loop = true;
    s->play();
}

void VehicleController::engine_note() {
    engine::AudioSource* s = engineSound.get();
    if (!s || !engineRunning) return;
    float revs = std::max(std::abs(forward_speed()) / std::max(topSpeed, 0.1f), std::abs(throttleInput) * kThrottleRev);
    float target = idlePitch + (maxPitch - idlePitch) * std::min(revs, 1.0f);
    s->pitch = engine::lerp(s->pitch, target, kNoteRate * time().frame_delta);
}

void VehicleController::engine_key() {
    const engine::Input& in = input();
    const bool pad = enginePadKey != engine::KeyCode::None && !in.pad_captured() && in.pressed(enginePadKey);
    if (pad || (engineKey != engine::KeyCode::None && in.pressed(engineKey))) toggleEngine();
}

void VehicleController::play_one_shot(const engine::AudioClip& clip) const {
    if (engine::AudioSource* s = engineSound.get()) s->play_one_shot(clip, 1.0f);
}

void VehicleController::describe_engine(engine::TypeBuilder<VehicleController>& t) {
    t.field("engineRunning", &VehicleController::engineRunning);
    t.field("fuelTank", &VehicleController::fuelTank);
    t.field("fuelCapacity", &VehicleController::fuelCapacity);
    t.field("fuelPerMegajoule", &VehicleController::fuelPerMegajoule);
    t.field("idlePower", &VehicleController::idlePower);
    t.field("engineSound", &VehicleController::engineSound);
    t.field("engineLoop", &VehicleController::engineLoop);
    t.field("starterClip", &VehicleController::starterClip);
    t.field("stopClip", &VehicleController::stopClip);
    t.field("idlePitch", &VehicleController::idlePitch);
    t.field("maxPitch", &VehicleController::maxPitch);
}

} // namespace kits::vehicle
