/*
 * Fades the hydraulics sound in and out according to whether the crane's pose changes between
 * frames. start() stores a first pose as the baseline; late_update() then flattens the current
 * pose into an array of floats, compares it value by value with the stored one and moves the
 * volume towards its target.
 */
#include "game/crane/CraneHydraulics.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/crane/CraneController.h"

namespace game::crane {

namespace {

constexpr float kStill = 1e-5f; // change of any pose value below which a part counts as standing still

// Writes through a bare pointer with no bounds check, so the values put by read_pose() must add up
// to kPoseValues: 8 for the rotations, 12 + 24 for the positions and 1 for the rope make 45.
struct PoseWriter {
    float* at;
    void put(engine::vec3 v) { *at++ = v.x, *at++ = v.y, *at++ = v.z; }
    void put(engine::quat q) { *at++ = q.x, *at++ = q.y, *at++ = q.z, *at++ = q.w; }
    void put(const engine::Weak<engine::Node>& n) { put(n ? n->local_position() : engine::vec3(0.0f)); }
};

} // namespace

void CraneHydraulics::start() {
    pose_ = read_pose();
}

// Slew and luff as rotations, the four sections, racks and supports as positions, the rope length.
CraneHydraulics::Pose CraneHydraulics::read_pose() const {
    Pose p{};
    const CraneController* c = craneControllerScript.get();
    if (!c) return p;
    PoseWriter w{p.data()};
    w.put(c->rotationCrane ? c->rotationCrane->local_rotation() : engine::quat(1, 0, 0, 0));
    w.put(c->arrow0 ? c->arrow0->local_rotation() : engine::quat(1, 0, 0, 0));
    for (std::size_t i = 0; i < 4; ++i) w.put(i < c->arrowFor.size() ? c->arrowFor[i] : engine::Weak<engine::Node>());
    for (const auto* part : {&c->rackFL, &c->rackFR, &c->rackBL, &c->rackBR, &c->supportFL, &c->supportFR, &c->supportBL, &c->supportBR})
        w.put(*part);
    *w.at = c->limitHook;
    return p;
}

void CraneHydraulics::late_update() {
    engine::AudioSource* sound = hydraulicSound.get();
    Pose now = read_pose();
    bool moving = false;
    for (std::size_t i = 0; i < now.size(); ++i) moving = moving || std::abs(now[i] - pose_[i]) > kStill;
    pose_ = now;
    if (!sound) return;
    if (moving && !sound->is_playing()) sound->play();
    // With fullVolume 0.8 and fadeRate 3 a whole fade takes about 0.27 s; stop() waits for volume
    // 0, so the clip is not cut off.
    sound->volume = engine::move_towards(sound->volume, moving ? fullVolume : 0.0f, fadeRate * time().delta);
    if (!moving && sound->volume <= 0.0f && sound->is_playing()) sound->stop();
}

void CraneHydraulics::describe(engine::TypeBuilder<CraneHydraulics>& t) {
    t.required("craneControllerScript", &CraneHydraulics::craneControllerScript);
    t.required("hydraulicSound", &CraneHydraulics::hydraulicSound);
    t.field("fullVolume", &CraneHydraulics::fullVolume);
    t.field("fadeRate", &CraneHydraulics::fadeRate);
}

} // namespace game::crane
