#include "game/crane/CraneController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/crane/HookCrane.h"

namespace game::crane {

namespace {

constexpr float kCraneEnginePitch = 1.89f; // the engine note the crane's work pulls towards
constexpr float kCranePitchRate = 0.8f;    // fraction of the way per second

} // namespace

float CraneController::frame_time() const {
    return time().delta;
}

void CraneController::on_create() {
    if (engine::SceneObject* h = hook.get()) h->reserve_components(2);
}

void CraneController::start() {
    myRotationArrow0 = arrow0->local_euler();
}

void CraneController::update() {
    button_flags();
    CheckIsKin();
    ArrowCableLine();
    HookCableLine1();
    HookCableLine2();
    HookCableLine3();
    HookCableLine4();
    stopHook = !(limitHook < 0);
    keyboard();
}

// Every set flag runs its motion, whatever the power, the hook or the keyboard say.
void CraneController::button_flags() {
    if (ayakgenislet) ayaksistemgenislet();
    if (ayakdaralt) ayaksistemdaralt();
    if (ayaklarac) ayaksistemac();
    if (ayaklarkapat) ayaksistemkapat();
    if (koluzat) kolsistemuzat();
    if (kolkisalt) kolsistemkisalt();
    if (kolindir) kolsistemindir();
    if (kolkaldir) kolsistemkaldir();
    if (kabinsag) kabinsagcalistir();
    if (kabinsol) kabinsolcalistir();
    if (halatindir) halatsistemindir();
    if (halatkaldir) halatsistemkaldir();
}

void CraneController::kolsistemindir() {
    Arron0DOWN();
    SoundPitchCraneON();
    luff_read_out(+1);
}

void CraneController::kolsistemkaldir() {
    Arron0UP();
    SoundPitchCraneON();
    luff_read_out(-1);
}

void CraneController::kolsistemuzat() {
    ArrowFor();
    SoundPitchCraneON();
    telescope_read_out(-1);
    arrowFor_Bool = true;
}

void CraneController::kolsistemkisalt() {
    ArrowFor();
    SoundPitchCraneON();
    telescope_read_out(+1);
    arrowFor_Bool = false;
}

void CraneController::kabinsagcalistir() {
    slew(speedRotationCrane * frame_time());
    SoundPitchCraneON();
    slew_read_out(-1);
}

void CraneController::kabinsolcalistir() {
    slew(-speedRotationCrane * frame_time());
    SoundPitchCraneON();
    slew_read_out(+1);
}

// The panel's part of a luffing motion: marker placed, moved, counters clamped, marker placed
// again, then the counter moved, so the stored counter may stand one beyond its range.
void CraneController::luff_read_out(int sign) {
    InfoPanelCrane* p = InfoPanelCraneScript.get();
    if (!p) return;
    p->IndicatorCranePos2();
    p->arrowPos2 += sign * p->speesArrowPos2 * frame_time();
    p->InMeter();
    p->IndicatorCranePos2();
    p->meterArrowPos2 += sign;
}

// The panel's part of a telescoping motion: marker moved, counters clamped, marker placed, counter moved.
void CraneController::telescope_read_out(int sign) {
    InfoPanelCrane* p = InfoPanelCraneScript.get();
    if (!p) return;
    p->arrowPos1 += sign * p->speesArrowPos1 * frame_time();
    p->InMeter();
    p->IndicatorCranePos1();
    p->meterArrowPos1 += sign;
}

// The panel's part of a slew: the dial angle moved (opposite to the slew's sign), then shown.
void CraneController::slew_read_out(int sign) {
    InfoPanelCrane* p = InfoPanelCraneScript.get();
    if (!p) return;
    p->rotZ += sign * p->speesRotation * frame_time();
    p->IndicatorCraneRot();
}

void CraneController::halatsistemindir() {
    limitHook += speedHoock * frame_time();
    hookCraneScript->UpDownHook();
    SoundPitchCraneON();
}

void CraneController::halatsistemkaldir() {
    limitHook -= speedHoock * frame_time();
    hookCraneScript->UpDownHook();
    SoundPitchCraneON();
}

// A crane placed without its carrier is silent. The carrier's own controller pulls the same pitch back towards its idle note every frame, so
// the note rises while a crane motion runs and sinks when it stops.
void CraneController::SoundPitchCraneON() {
    vehicles::CarControllerCrane* carrier = carControllerCraneScript.get();
    engine::AudioSource* engine_sound = carrier ? carrier->audioSourceCar.get() : nullptr;
    if (!engine_sound) return;
    engine_sound->set_pitch(engine::lerp(engine_sound->pitch, kCraneEnginePitch, frame_time() * kCranePitchRate));
}

// True exactly while the hook is stowed; the switch takes its crane key only then. A yard without
// a mode switch (the crane powered from the start) has no one to tell.
void CraneController::CheckIsKin() {
    engine::Component* mode_switch = oNOFFTruckCraneScripr.get();
    const auto* body = hook->get_component<engine::RigidBody>();
    if (mode_switch && body) mode_switch->on_message("hook_stowed", body->is_kinematic());
}

} // namespace game::crane
