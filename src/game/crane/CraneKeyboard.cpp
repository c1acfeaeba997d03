// The keyboard half of CraneController's per-frame tick. In each row the second branch is tried
// only when the whole condition of the first fails; the rows are independent of each other.
// Every key needs the crane switched on; the boom, slew and rope keys also need the hook released
// by the hook key (armed).
#include "engine/input/Input.h"
#include "game/crane/CraneController.h"

namespace game::crane {

bool CraneController::held(engine::KeyCode key) const {
    return input().held(key);
}

void CraneController::keyboard() {
    const KeyController* keys = keyControllerScript.get();
    if (!keys) return;
    keyboard_boom(*keys);
    keyboard_hook(*keys);
    keyboard_outriggers(*keys);
}

void CraneController::keyboard_boom(const KeyController& k) {
    if (held(k.rotationCraneLeft) && on() && armed()) kabinsagcalistir();
    else if (held(k.rotationCraneRight) && on() && armed()) kabinsolcalistir();

    if (held(k.arrowUp) && on() && armed()) kolsistemkaldir();
    else if (held(k.arrowDown) && on() && armed()) kolsistemindir();

    if (held(k.arrowForward_A) && held(k.arrow_AB) && on() && armed()) kolsistemuzat();
    else if (held(k.arrowBack_B) && held(k.arrow_AB) && on() && armed()) kolsistemkisalt();

    if (held(k.hookUp_A) && held(k.hook_AB) && on() && armed()) halatsistemindir();
    else if (held(k.hookDown_B) && held(k.hook_AB) && on() && stopHook && armed()) halatsistemkaldir();
}

// Release while stowed and the rope hangs from the boom head onto the hook; stow again only once
// the panel reads all zeros (with no panel to wait for, at once) and no load hangs from the hook.
void CraneController::keyboard_hook(const KeyController& k) {
    bool pressed = input().pressed(k.onOffHook);
    const InfoPanelCrane* p = InfoPanelCraneScript.get();
    bool read_outs_zero = !p || p->OnOffHoohIndicator_Bool;
    if (pressed && onHook_Bool && on() && rope_hangs_from_head()) {
        OnOffHook();
        dopCable->set_active(false);
        onHook_Bool = false;
        startArrow_Bool = true;
    } else if (pressed && !onHook_Bool && on() && read_outs_zero && !hook_carries_load()) {
        OnOffHook();
        dopCable->set_active(true);
        onHook_Bool = true;
        startArrow_Bool = false;
    }
}

void CraneController::keyboard_outriggers(const KeyController& k) {
    rack_row(k.supportsFL_AB, k.supportsFL_A, k.supportsFL_B, rackFL_Bool, &CraneController::RackFL);
    rack_row(k.supportsFR_AB, k.supportsFR_A, k.supportsFR_B, rackFR_Bool, &CraneController::RackFR);
    rack_row(k.supportsBL_AB, k.supportsBL_A, k.supportsBL_B, rackBL_Bool, &CraneController::RackBL);
    rack_row(k.supportsBR_AB, k.supportsBR_A, k.supportsBR_B, rackBR_Bool, &CraneController::RackBR);
    support_row(k.supportsLiftFL_AB, k.supportsLiftFL_A, k.supportsLiftFL_B, supportFL_Bool, &CraneController::SupportFL);
    support_row(k.supportsLiftFR_AB, k.supportsLiftFR_A, k.supportsLiftFR_B, supportFR_Bool, &CraneController::SupportFR);
    support_row(k.supportsLiftBL_AB, k.supportsLiftBL_A, k.supportsLiftBL_B, supportBL_Bool, &CraneController::SupportBL);
    support_row(k.supportsLiftBR_AB, k.supportsLiftBR_A, k.supportsLiftBR_B, supportBR_Bool, &CraneController::SupportBR);
}

// A rack takes its new target before the step, so it reverses at once.
void CraneController::rack_row(engine::KeyCode modifier, engine::KeyCode up, engine::KeyCode down, bool& flag, Step step) {
    bool towards_up = held(modifier) && held(up) && on();
    if (!towards_up && !(held(modifier) && held(down) && on())) return;
    flag = towards_up;
    (this->*step)();
    SoundPitchCraneON();
}

// A support takes its new target after the step: one more step the old way after a reversal.
void CraneController::support_row(engine::KeyCode modifier, engine::KeyCode forward, engine::KeyCode back, bool& flag, Step step) {
    bool towards_forward = held(modifier) && held(forward) && on();
    if (!towards_forward && !(held(modifier) && held(back) && on())) return;
    (this->*step)();
    SoundPitchCraneON();
    flag = towards_forward;
}

} // namespace game::crane
