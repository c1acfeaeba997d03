#include "game/trailers/Trailer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Image.h"

namespace game::trailers {

void Trailer::start() {
    rotValue.assign(wCol.size(), 0.0f);
    const engine::Node* com = centerOfMass.get();
    engine::RigidBody* body = object().get_component<engine::RigidBody>();
    if (com && body) body->set_center_of_mass(com->local_position() * node().local_scale());
    point_gap(gap);
}

void Trailer::update() {
    WheelTrailer();
    measure();
    onKey = dist < kReach && key_joinTrailer_Bool;
    if (engine::Image* icon = iconPoint.get()) icon->set_enabled(onKey);
    coupling_key();
}

// A truck reversing at walking pace moves its point a few centimetres a frame, so the closest
// approach between two frames is measured too, not only where the points stand now.
void Trailer::measure() {
    engine::vec3 now;
    if (!point_gap(now)) return;
    const engine::vec3 moved = now - gap;
    const float span = glm::dot(moved, moved);
    const float t = span > 0.0f ? std::clamp(-glm::dot(gap, moved) / span, 0.0f, 1.0f) : 1.0f;
    dist = glm::length(now);
    passedDist = glm::length(gap + moved * t);
    gap = now;
}

bool Trailer::point_gap(engine::vec3& out) const {
    const engine::SceneObject* ours = pointTrailer.get();
    const engine::SceneObject* theirs = pointTruck.get();
    if (ours && theirs) out = theirs->node().position() - ours->node().position();
    return ours && theirs;
}

void Trailer::coupling_key() {
    const KeyController* keys = keyControllerScript.get();
    if (!keys) return;
    const bool pressed = input().pressed(keys->joinTrailer);
    if (!input().held(keys->joinTrailer) && !pressed) coupleHeld = false;
    if (!truck_running() || !key_acts(pressed)) return;
    if (key_joinTrailer_Bool) {
        if (engine::Image* icon = iconPoint.get()) icon->set_enabled(false);
        key_joinTrailer_Bool = false;
        JointTrailerTruckON();
        play_coupling_sound();
    } else {
        key_joinTrailer_Bool = true; // uncoupling works at any distance
        JointTrailerTruckOFF();
        play_coupling_sound();
    }
}

// Whether the key acts in this frame: a press uncouples, or couples with the points in reach; a
// press made while uncoupled and held on couples once the points pass within reach.
bool Trailer::key_acts(bool pressed) {
    if (!key_joinTrailer_Bool) return pressed;
    if (pressed) coupleHeld = true;
    return (pressed && onKey) || (coupleHeld && passedDist < kReach);
}

bool Trailer::truck_running() const {
    const TruckPower* board = oNOFFTruckCraneScript.get();
    return board && board->truck_running();
}

void Trailer::play_coupling_sound() {
    if (engine::AudioSource* s = soundTrailer.get()) s->play_one_shot(soundTrailer_Clip, 1.0f);
}

void Trailer::JointTrailerTruckON() {
    if (engine::ConfigurableJoint* j = trailerJoint.get()) j->connected_body = truck;
    set_stand(standTrailer_UP);
    motorTrailer = kCoupledTorque;
}

void Trailer::JointTrailerTruckOFF() {
    if (engine::ConfigurableJoint* j = trailerJoint.get()) j->connected_body = nullptr;
    set_stand(standTrailer_DOWN);
    motorTrailer = 0.0f;
}

void Trailer::set_stand(engine::vec3 local_position) {
    if (engine::SceneObject* stand = standTrailer.get()) stand->node().set_local_position(local_position);
}

void Trailer::fixed_update() {
    for (const auto& w : wCol)
        if (engine::WheelCollider* col = w.get()) col->motor_torque = col->is_grounded() ? motorTrailer : 0.0f;
}

void Trailer::WheelTrailer() {
    // Only wheels that have a mesh and a spin angle: a short wTransform leaves the rest alone.
    std::size_t n = std::min({wCol.size(), wTransform.size(), rotValue.size()});
    for (std::size_t i = 0; i < n; ++i) pose_wheel(i, time().delta);
}

void Trailer::pose_wheel(std::size_t i, float t) {
    engine::WheelCollider* col = wCol[i].get();
    engine::Node* mesh = wTransform[i].get();
    if (!col || !mesh) return;
    // The wheel's own ground probe is the ray from its centre down over (travel + radius) × scale
    // that passes the trailer's own colliders: a hit seats the centre one radius above the ground,
    // no hit hangs it at full travel. Its pose carries that to where the trailer is now, so no
    // second ray is cast for the mesh.
    engine::vec3 centre;
    engine::quat spun;
    col->get_world_pose(centre, spun);
    mesh->set_position(centre);
    engine::quat q = col->node().rotation();
    // The roll is the quaternion's z component itself, read as degrees; no steer enters.
    mesh->set_rotation(q * engine::euler(rotValue[i], 0.0f, q.z));
    rotValue[i] += col->rpm() * kSpinFactor * t;
}

// The trailer comes as a prefab: the key record, the switchboard, the truck and its coupling
// point are the scene's, set by the placement.
void Trailer::describe(engine::TypeBuilder<Trailer>& t) {
    t.field("keyControllerScript", &Trailer::keyControllerScript);
    t.field("oNOFFTruckCraneScript", &Trailer::oNOFFTruckCraneScript);
    t.field("rbTrailer", &Trailer::rbTrailer);
    t.field("wTransform", &Trailer::wTransform);
    t.field("wCol", &Trailer::wCol);
    t.field("centerOfMass", &Trailer::centerOfMass);
    t.field("motorTrailer", &Trailer::motorTrailer);
    t.hidden("rotValue", &Trailer::rotValue);
    t.field("iconPoint", &Trailer::iconPoint);
    t.field("pointTruck", &Trailer::pointTruck);
    t.field("pointTrailer", &Trailer::pointTrailer);
    t.hidden("dist", &Trailer::dist);
    t.hidden("passedDist", &Trailer::passedDist);
    t.hidden("gap", &Trailer::gap);
    t.hidden("coupleHeld", &Trailer::coupleHeld);
    t.field("onKey", &Trailer::onKey);
    t.field("key_joinTrailer_Bool", &Trailer::key_joinTrailer_Bool);
    t.field("truck", &Trailer::truck);
    t.required("trailerJoint", &Trailer::trailerJoint);
    t.field("standTrailer", &Trailer::standTrailer);
    t.field("standTrailer_UP", &Trailer::standTrailer_UP);
    t.field("standTrailer_DOWN", &Trailer::standTrailer_DOWN);
    t.field("soundTrailer", &Trailer::soundTrailer);
    t.field("soundTrailer_Clip", &Trailer::soundTrailer_Clip);
    t.op("WheelTrailer", &Trailer::WheelTrailer);
    t.op("JointTrailerTruckON", &Trailer::JointTrailerTruckON);
    t.op("JointTrailerTruckOFF", &Trailer::JointTrailerTruckOFF);
}

} // namespace game::trailers
