/*
 * Switches a trailer between parked and towed, with the handle to the towing vehicle as the state
 * that decides which. A message or a direct call couples it, and a key, a call or the loss of the
 * vehicle parks it again. Both changes go through one routine that sets joint, wheel brakes, legs
 * and body together. Each physics step then either copies the vehicle's braking or waits for the
 * parked body to come to rest.
 */
#include "kits/vehicle/VehicleTrailer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/core/Time.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "kits/vehicle/VehicleController.h"

namespace kits::vehicle {

void VehicleTrailer::start() { set_parked(!coupled()); }

void VehicleTrailer::update() {
    if (coupled() && uncoupleKey != engine::KeyCode::None && input().pressed(uncoupleKey)) uncouple();
}

// An enabled joint without a vehicle marks a loss not yet handled. Parking disables the joint, so
// this runs once; repeated every step, it would keep resetting stillFor and the trailer would
// never settle.
void VehicleTrailer::fixed_update() {
    // A vehicle that went away leaves the trailer standing where it is.
    if (!coupled() && couplingJoint.get() && couplingJoint->enabled()) set_parked(true);
    if (!coupled()) settle();
    else brake_with_vehicle();
}

// Needs a coupled vehicle, as the handle is dereferenced unchecked. The torque is written every
// step, so it drops to 0 when the driver releases the brake.
void VehicleTrailer::brake_with_vehicle() {
    const float torque = brakeTorque * vehicle->service_brake();
    for (auto& w : wheels)
        if (engine::WheelCollider* c = w.get()) c->brake_torque = torque;
}

void VehicleTrailer::settle() {
    engine::RigidBody* body = object().get_component<engine::RigidBody>();
    if (!body || body->is_kinematic()) return;
    bool still = glm::length(body->velocity()) < kStillSpeed && glm::length(body->angular_velocity()) < kStillSpeed;
    // Any movement restarts the count: with a 0.02 s step, about 25 still steps in a row are
    // needed to reach 0.5 s.
    stillFor = still ? stillFor + time().fixed_delta : 0.0f;
    if (stillFor >= kSettleTime) body->set_kinematic(true);
}

bool VehicleTrailer::on_message(std::string_view name, const engine::MessageArg& arg) {
    if (name != kCouplingMessage) return false;
    const auto* sender = std::get_if<engine::Weak<engine::Component>>(&arg);
    if (auto* tractor = sender ? dynamic_cast<VehicleController*>(sender->get()) : nullptr) couple(*tractor);
    // The message counts as handled even when its argument holds no live VehicleController and
    // nothing was coupled.
    return true;
}

void VehicleTrailer::couple(VehicleController& tractor) {
    engine::ConfigurableJoint* joint = couplingJoint.get();
    if (!joint || !tractor.body.get() || vehicle.get() == &tractor) return;
    vehicle = &tractor;
    // Set before set_parked(false) enables the joint, so the joint never comes on without the
    // tractor's body. Moving straight from one vehicle to another takes this path too, without
    // parking in between.
    joint->connected_body = tractor.body;
    set_parked(false);
    play_clunk();
    engine::Log::write_parts(object().name(), " coupled to ", tractor.object().name());
}

void VehicleTrailer::uncouple() {
    if (!coupled()) return;
    vehicle = nullptr;
    set_parked(true);
    play_clunk();
    engine::Log::write_parts(object().name(), " uncoupled");
}

void VehicleTrailer::set_parked(bool parked) {
    if (engine::ConfigurableJoint* joint = couplingJoint.get()) {
        if (parked) joint->connected_body = nullptr;
        joint->set_enabled(!parked);
    }
    for (auto& w : wheels)
        if (engine::WheelCollider* c = w.get()) c->brake_torque = parked ? parkingBrakeTorque : 0.0f;
    if (engine::SceneObject* legs = landingLegs.get()) legs->set_active(parked);
    stillFor = 0.0f;
    // Only the release is done here; a parked body stays movable until settle() freezes it.
    if (engine::RigidBody* body = object().get_component<engine::RigidBody>(); body && !parked)
        body->set_kinematic(false);
}

void VehicleTrailer::play_clunk() const {
    if (engine::AudioSource* s = couplingSound.get()) s->play_one_shot(couplingClip, 1.0f);
}

void VehicleTrailer::describe(engine::TypeBuilder<VehicleTrailer>& t) {
    t.required("couplingJoint", &VehicleTrailer::couplingJoint);
    t.field("wheels", &VehicleTrailer::wheels);
    t.field("parkingBrakeTorque", &VehicleTrailer::parkingBrakeTorque);
    t.field("brakeTorque", &VehicleTrailer::brakeTorque);
    t.field("landingLegs", &VehicleTrailer::landingLegs);
    t.field("uncoupleKey", &VehicleTrailer::uncoupleKey);
    t.field("couplingSound", &VehicleTrailer::couplingSound);
    t.field("couplingClip", &VehicleTrailer::couplingClip);
    t.hidden("vehicle", &VehicleTrailer::vehicle);
    t.hidden("stillFor", &VehicleTrailer::stillFor);
    t.op("uncouple", &VehicleTrailer::uncouple);
}

} // namespace kits::vehicle
