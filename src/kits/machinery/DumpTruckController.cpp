/*
 * Moves a tipping bed from buttons and keys, with its tailgate, lever and pump sound following.
 * Each update runs the button steps, then the keys, then the tailgate; both inputs go through
 * move_bed, which changes the shared tilt_ and passes it to the bed. The pump is judged on the
 * tilt change within the key step alone.
 */
#include "kits/machinery/DumpTruckController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "kits/machinery/MechanicalPart.h"
#include "kits/vehicle/VehicleController.h"

namespace kits::machinery {

void DumpTruckController::start() {
    if (!vehicle) vehicle = vehicle::VehicleController::on_or_above(object());
    // Starting from the bed's own input lets the first move continue from there instead of jumping
    // to 0.
    tilt_ = dumpBed->movement();
}

void DumpTruckController::update() {
    buttons();
    keyboard();
    // Uses the tilt left by both inputs: with a lead of 2.5, a tilt of 0.2 gives 0.5, and from 0.4
    // on set_movement clamps it to 1.
    if (MechanicalPart* gate = tailgate.get()) gate->set_movement(tilt_ * tailgateLead);
}

// The keys move the bed only with the engine running, pull the lever and run the pump.
void DumpTruckController::keyboard() {
    float direction = 0.0f;
    // Both keys held cancel to 0; with that or a stopped engine, the lever goes to neutral.
    if (engine_running()) direction = float(input().held(raiseKey)) - float(input().held(lowerKey));
    // Taken after the buttons have moved the bed, so their movement stays silent.
    float before = tilt_;
    if (direction != 0.0f) move_bed(direction);
    set_lever(direction);
    // At either end the clamp leaves the tilt unchanged, so the pump stops even while the key is
    // held.
    pump_running(tilt_ != before);
}

void DumpTruckController::move_bed(float direction) {
    tilt_ = engine::clamp(tilt_ + direction * dumpBedSpeed * time().delta, 0.0f, 1.0f);
    dumpBed->set_movement(tilt_);
}

void DumpTruckController::set_lever(float direction) {
    if (MechanicalPart* l = lever.get()) l->set_movement(0.5f + 0.5f * direction);
}

bool DumpTruckController::engine_running() const {
    const vehicle::VehicleController* v = vehicle.get();
    return v && v->engineRunning;
}

void DumpTruckController::pump_running(bool on) {
    engine::AudioSource* source = pump.get();
    // Only a change of state touches the sound, so the loop is not restarted every frame; the
    // state is recorded even without a source.
    if (on == pumping_ || !source) { pumping_ = on; return; }
    pumping_ = on;
    if (on) {
        source->clip = pumpClip;
        source->loop = true;
        source->play();
    } else {
        source->stop();
        source->play_one_shot(stopClip);
    }
}

void DumpTruckController::describe(engine::TypeBuilder<DumpTruckController>& t) {
    t.field("vehicle", &DumpTruckController::vehicle);
    t.required("dumpBed", &DumpTruckController::dumpBed);
    t.field("tailgate", &DumpTruckController::tailgate);
    t.field("lever", &DumpTruckController::lever);
    t.field("dumpBedSpeed", &DumpTruckController::dumpBedSpeed);
    t.field("tailgateLead", &DumpTruckController::tailgateLead);
    t.field("raiseKey", &DumpTruckController::raiseKey);
    t.field("lowerKey", &DumpTruckController::lowerKey);
    t.field("pump", &DumpTruckController::pump);
    t.field("pumpClip", &DumpTruckController::pumpClip);
    t.field("stopClip", &DumpTruckController::stopClip);
    t.hidden("tilt", &DumpTruckController::tilt_);
    t.hidden("kaldir", &DumpTruckController::kaldir);
    t.hidden("indir", &DumpTruckController::indir);
    t.op("kaldirsistem", &DumpTruckController::kaldirsistem);
    t.op("kaldirdur", &DumpTruckController::kaldirdur);
    t.op("indirsistem", &DumpTruckController::indirsistem);
    t.op("indirdur", &DumpTruckController::indirdur);
    t.op("kaldirmsistem", &DumpTruckController::kaldirmsistem);
    t.op("indirmesistem", &DumpTruckController::indirmesistem);
}

} // namespace kits::machinery
