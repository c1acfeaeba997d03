// CraneController's outriggers: per corner a rack between its up and down positions and a support
// between its forward and back positions, each moved straight towards its target and stopped on it.
#include <utility>

#include "game/crane/CraneController.h"

namespace game::crane {

namespace {

void step_towards(const engine::Weak<engine::Node>& part, engine::vec3 target, float distance) {
    part->set_local_position(engine::move_towards(part->local_position(), target, distance));
}

} // namespace

void CraneController::RackFL() {
    step_towards(rackFL, rackFL_Bool ? uPRackFL : downRackFL, speedRack * frame_time());
}

void CraneController::RackFR() {
    step_towards(rackFR, rackFR_Bool ? uPRackFR : downRackFR, speedRack * frame_time());
}

void CraneController::RackBL() {
    step_towards(rackBL, rackBL_Bool ? uPRackBL : downRackBL, speedRack * frame_time());
}

void CraneController::RackBR() {
    step_towards(rackBR, rackBR_Bool ? uPRackBR : downRackBR, speedRack * frame_time());
}


void CraneController::SupportFL() {
    step_towards(supportFL, supportFL_Bool ? forSupportFL : backSupportFL, speedSupport * frame_time());
}

void CraneController::SupportFR() {
    step_towards(supportFR, supportFR_Bool ? forSupportFR : backSupportFR, speedSupport * frame_time());
}

void CraneController::SupportBL() {
    step_towards(supportBL, supportBL_Bool ? forSupportBL : backSupportBL, speedSupport * frame_time());
}

void CraneController::SupportBR() {
    step_towards(supportBR, supportBR_Bool ? forSupportBR : backSupportBR, speedSupport * frame_time());
}


void CraneController::ayaksistemac() {
    racks_towards(true);
}

void CraneController::ayaksistemkapat() {
    racks_towards(false);
}

// Each corner in turn, FL, FR, BL, BR: the rack flag, the rack step, a sound step.
void CraneController::racks_towards(bool up) {
    static constexpr std::pair<bool CraneController::*, Step> corners[] = {
        {&CraneController::rackFL_Bool, &CraneController::RackFL},
        {&CraneController::rackFR_Bool, &CraneController::RackFR},
        {&CraneController::rackBL_Bool, &CraneController::RackBL},
        {&CraneController::rackBR_Bool, &CraneController::RackBR},
    };
    for (auto [flag, step] : corners) {
        this->*flag = up;
        (this->*step)();
        SoundPitchCraneON();
    }
}

// The supports' group motions bypass their flags and make no sound.
void CraneController::ayaksistemgenislet() {
    float d = speedSupport * frame_time();
    step_towards(supportFL, forSupportFL, d);
    step_towards(supportFR, forSupportFR, d);
    step_towards(supportBL, forSupportBL, d);
    step_towards(supportBR, forSupportBR, d);
}

void CraneController::ayaksistemdaralt() {
    float d = speedSupport * frame_time();
    step_towards(supportFL, backSupportFL, d);
    step_towards(supportFR, backSupportFR, d);
    step_towards(supportBL, backSupportBL, d);
    step_towards(supportBR, backSupportBR, d);
}

} // namespace game::crane
