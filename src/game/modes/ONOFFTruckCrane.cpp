/*
 * Runs the shared controls of a truck and a crane carrier: engines, crane power, headlights, turn
 * indicator and cabin camera. Keys are polled each frame, while the registered ops reach the same
 * methods directly. The bool flags hold the state between presses, and several of them say what
 * the next press will do. The engines exclude each other through onBlockTruck_Bool and
 * onBlockCrane_Bool, and the two startEngineIE_Sound flags tell the lamp code which vehicle is
 * running. The starter sound and the blinking are named routines, so that the stop paths can
 * cancel them.
 */
#include "game/modes/ONOFFTruckCrane.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialCodec.h"
#include "engine/ui/Image.h"
#include "game/cameras/CameraOrbitCar.h"
#include "game/crane/CraneController.h"
#include "game/crane/InfoPanelCrane.h"
#include "game/vehicles/CarControllerCrane.h"
#include "game/vehicles/CarControllerTruck.h"
#include "game/trailers/Trailer.h"

namespace game::modes {

namespace {
// Both engines use the one starter name, so a single stop_routines call cancels a pending start of
// either. Starting and stopping must use the same constant, or the cancel finds nothing.
constexpr const char* kStarterRoutine = "StartEngineIE";
constexpr const char* kIndicatorRoutine = "TurnIndicatorIE";
} // namespace

// ---- per-frame keys -------------------------------------------------------------------------

void ONOFFTruckCrane::update() {
    if (!keyControllerScript) return; // without the key record only the buttons work
    camera_key();
    headlights_key();
    indicator_key();
    crane_key();
}

void ONOFFTruckCrane::camera_key() {
    if (!input().pressed(keyControllerScript->cameraCraneA_B)) return;
    // onCameraCabine_Bool is true while the outside camera is in use. Going into the cabin also
    // needs the truck's engine off (onBlockTruck_Bool true); going back out is allowed at any
    // time. With the truck running and the outside camera on, the press does nothing.
    if (onCameraCabine_Bool && onBlockTruck_Bool) {
        set_enabled_of(cameraCranTruck, false);
        set_enabled_of(camCabine, true);
        onCameraCabine_Bool = false;
    } else if (!onCameraCabine_Bool) {
        set_enabled_of(cameraCranTruck, true);
        set_enabled_of(camCabine, false);
        onCameraCabine_Bool = true;
    }
}

void ONOFFTruckCrane::headlights_key() {
    if (!input().pressed(keyControllerScript->headlinghts)) return;
    // The flag names the action of the next press: true lights the lamps, false puts them out.
    if (keyHeadlights_Bool) HeadlightsON();
    else HeadlightsOFF();
    keyHeadlights_Bool = !keyHeadlights_Bool; // flips even when nothing could be lit
}

void ONOFFTruckCrane::indicator_key() {
    if (!input().pressed(keyControllerScript->turning)) return;
    // Starting needs a running engine, which turnIndicatorIE_Start_Bool stands for. Stopping asks
    // only whether the key had started the blinking, so it still works after the engine has been
    // switched off.
    if (keyTurnIndicator_Bool && turnIndicatorIE_Start_Bool) {
        start_routine(kIndicatorRoutine, TurnIndicatorIE());
        if (engine::AudioSource* cab = cab_audio()) {
            cab->clip = turnIndicatorSound;
            cab->play();
        }
        keyTurnIndicator_Bool = false;
    } else if (!keyTurnIndicator_Bool) {
        stop_indicator();
        keyTurnIndicator_Bool = true;
    }
}

// Takes in whether the hook is stowed, which crane_key needs before it switches crane work.
// Another message name, or an argument that is not a bool, returns false and leaves the flag as it
// was.
bool ONOFFTruckCrane::on_message(std::string_view name, const engine::MessageArg& arg) {
    const bool* stowed = std::get_if<bool>(&arg);
    if (name != "hook_stowed" || !stowed) return false;
    checkOoOffCraneTruck = *stowed;
    return true;
}

void ONOFFTruckCrane::crane_key() {
    if (!input().pressed(keyControllerScript->onOffCrane)) return;
    if (startCrane_Bool || !checkOoOffCraneTruck) return; // carrier off, or the hook is out
    // keyOnCrane_Bool is true while crane work is off. The two crane_work methods flip it
    // themselves, so the key and the buttons stay in step.
    if (keyOnCrane_Bool) crane_work_on();
    else crane_work_off();
}

// ---- crane work -----------------------------------------------------------------------------

void ONOFFTruckCrane::vincaktif() { crane_work_on(); }
void ONOFFTruckCrane::vinckapali() { crane_work_off(); }

// Powers the crane and takes the carrier out of driving, in one group. Each target is optional and
// checked on its own, so a scene without a panel, for example, still gets the rest. crane_work_off
// reverses every value set here, and a new setting needs a line in both.
void ONOFFTruckCrane::crane_work_on() {
    if (auto* c = craneControllerScript.get()) c->onOffCrane_Bool = true;
    if (auto* car = carControllerCrane.get()) {
        car->blockCarController = false; // the carrier can no longer be driven
        car->minPitch = kCraneWorkIdlePitch;
    }
    if (auto* c = craneController.get()) c->onOffCrane_Bool = true;
    if (auto* panel = InfoPanelCraneScript.get()) panel->ShowCraneWork(true);
    keyOnCrane_Bool = false;
}

void ONOFFTruckCrane::crane_work_off() {
    if (auto* c = craneControllerScript.get()) c->onOffCrane_Bool = false;
    if (auto* car = carControllerCrane.get()) {
        car->blockCarController = true;
        car->minPitch = kDrivingIdlePitch;
    }
    if (auto* c = craneController.get()) c->onOffCrane_Bool = false;
    if (auto* panel = InfoPanelCraneScript.get()) panel->ShowCraneWork(false);
    keyOnCrane_Bool = true;
}

void ONOFFTruckCrane::CheckONHook() {
    auto* c = craneControllerScript.get();
    if (c && !c->onHook_Bool) c->onOffCrane_Bool = true; // a hanging hook can be worked and stowed at once
}

// ---- engines --------------------------------------------------------------------------------

void ONOFFTruckCrane::StartTruck() {
    // startTruck_Bool is true while the truck is off. A running truck can be stopped on any press,
    // but a start is passed over until onBlockCrane_Bool says the carrier is off.
    if (!startTruck_Bool) stop_truck_engine();
    else if (onBlockCrane_Bool) start_truck_engine(); // never while the carrier runs
}

void ONOFFTruckCrane::StartCrane() {
    // Mirror of StartTruck. For example, start_truck_engine sets onBlockTruck_Bool to false, so a
    // press here does nothing until stop_truck_engine sets it back to true.
    if (!startCrane_Bool) stop_crane_engine();
    else if (onBlockTruck_Bool) start_crane_engine(); // never while the truck runs
}

void ONOFFTruckCrane::start_truck_engine() {
    // The routine looks at the sound flags only after its delay, so setting the truck's flag on
    // the next line is early enough for the running sound to follow the starter.
    start_routine(kStarterRoutine, StartEngineIE());
    startEngineIE_Sound_Truck = true;
    onBlockTruck_Bool = false;
    set_enabled_of(carControllerTruck, true);
    // The collider of com1 is on only between this call and the stop of the truck's engine.
    set_com1_collider(true);
    if (auto* car = carControllerTruck.get()) car->keyHorn_Bool = true;
    startTruck_Bool = false;
    if (auto* cam = cameraOrbitCarScript.get()) cam->cameraCraneTruck = true;
    turnIndicatorIE_Start_Bool = true;
}

void ONOFFTruckCrane::stop_truck_engine() {
    set_enabled_of(carControllerTruck, false);
    // Besides the running sound, this flag gates the truck's lamps: once it is false, HeadlightsON
    // and the blink steps no longer light them.
    startEngineIE_Sound_Truck = false;
    set_com1_collider(false);
    if (auto* s = sound_Truck.get()) s->stop();
    engine_stopped();
    onBlockTruck_Bool = true;
    if (auto* car = carControllerTruck.get()) car->keyHorn_Bool = false;
    startTruck_Bool = true;
    turnIndicatorIE_Start_Bool = false;
}

void ONOFFTruckCrane::start_crane_engine() {
    start_routine(kStarterRoutine, StartEngineIE());
    startEngineIE_Sound_Crane = true;
    onBlockCrane_Bool = false;
    set_enabled_of(carControllerCrane, true);
    if (auto* car = carControllerCrane.get()) car->keyHorn_Bool = true;
    turnIndicatorIE_Start_Bool = true;
    if (auto* cam = cameraOrbitCarScript.get()) cam->cameraCraneTruck = false;
    if (auto* panel = InfoPanelCraneScript.get()) {
        panel->PanelCrane();
        panel->IconPanelCrane();
    }
    // Runs after the carrier is enabled, so a hook that is not on its rest finds the crane control
    // already powered when the player takes over.
    CheckONHook();
    startCrane_Bool = false;
}

void ONOFFTruckCrane::stop_crane_engine() {
    set_enabled_of(carControllerCrane, false);
    startEngineIE_Sound_Crane = false;
    // This ends a running sound that already plays; engine_stopped then cancels one that is still
    // waiting for the starter delay.
    if (auto* s = sound_Crane.get()) s->stop();
    engine_stopped();
    onBlockCrane_Bool = true;
    if (auto* car = carControllerCrane.get()) car->keyHorn_Bool = false;
    turnIndicatorIE_Start_Bool = false;
    // Only this power flag: the crane-work group keeps its values while the engine is off.
    if (auto* c = craneController.get()) c->onOffCrane_Bool = false;
    if (auto* panel = InfoPanelCraneScript.get()) {
        panel->PanelCrane();
        panel->IconPanelCrane();
    }
    startCrane_Bool = true;
}

void ONOFFTruckCrane::engine_stopped() {
    // A start whose running sound is still pending must not clear the starter flag after this
    // stop, or the next start would run silently.
    stop_routines(kStarterRoutine);
    // Arms the starter again. StartEngineIE clears this flag when it completes, and with the flag
    // false its loop would be skipped, leaving the next start without starter or running sound.
    startEngineIE_Bool = true;
    if (engine::AudioSource* cab = cab_audio()) cab->play_one_shot(stopEngine, 1.0f);
}

engine::Routine ONOFFTruckCrane::StartEngineIE() {
    // The loop body runs once per engine start, because its last line clears the condition. The
    // flag then stays false until engine_stopped sets it again.
    while (startEngineIE_Bool) {
        if (engine::AudioSource* cab = cab_audio()) cab->play_one_shot(startEngine, 1.0f);
        co_await engine::wait_seconds(kStarterDelay);
        // Read after the wait, so the sound goes to the vehicle that is running at that moment.
        // The engines exclude each other, so at most one of the two checks passes.
        if (startEngineIE_Sound_Truck)
            if (auto* s = sound_Truck.get()) s->play();
        if (startEngineIE_Sound_Crane)
            if (auto* s = sound_Crane.get()) s->play();
        startEngineIE_Bool = false;
    }
}

// ---- lamps ----------------------------------------------------------------------------------

void ONOFFTruckCrane::HeadlightsON() {
    // The sound flag stands for "this engine is running". With both engines off neither block
    // runs, and lamps, materials and icon stay as they are.
    if (startEngineIE_Sound_Truck) {
        set_headlights(headlights_Truck, true);
        set_emission(materialTruck, true);
        set_colour_of(headlightsImage, kIconLit);
    }
    if (startEngineIE_Sound_Crane) {
        set_headlights(headlights_Crane, true);
        set_emission(materialCrane, true);
        set_colour_of(headlightsImage, kIconLit);
    }
}

void ONOFFTruckCrane::HeadlightsOFF() {
    // Both vehicles are cleared without asking which engine runs, so lamps lit before an engine
    // stop can still be put out afterwards.
    set_headlights(headlights_Truck, false);
    set_headlights(headlights_Crane, false);
    set_emission(materialTruck, false);
    set_emission(materialCrane, false);
    set_colour_of(headlightsImage, kIconDim);
}

engine::Routine ONOFFTruckCrane::TurnIndicatorIE() {
    // Has no end of its own: it blinks until stop_indicator cancels the routine by name. Each pass
    // is half a blink, so a full on and off cycle takes two waits.
    for (;;) {
        TurnIndicatorIEOn();
        co_await engine::wait_seconds(kBlinkHalfPeriod);
    }
}

void ONOFFTruckCrane::TurnIndicatorIEOn() {
    // One call is one half of the blink, chosen by the phase flag. The lighting half touches only
    // the vehicle whose engine runs, while the dark half clears both, so a lamp lit just before an
    // engine stop goes out on the next step.
    if (turnIndicatorIE_Bool) {
        set_colour_of(turnIndicatorImage, kIconDim);
        if (startEngineIE_Sound_Truck) set_lamps(turnIndicatorTruck, true);
        if (startEngineIE_Sound_Crane) set_lamps(turnIndicatorCrane, true);
    } else {
        set_colour_of(turnIndicatorImage, kIconLit);
        set_lamps(turnIndicatorTruck, false);
        set_lamps(turnIndicatorCrane, false);
    }
    turnIndicatorIE_Bool = !turnIndicatorIE_Bool; // the phase survives a stop
}

void ONOFFTruckCrane::stop_indicator() {
    // The routine is cancelled before the lamps are cleared, so no later blink step can light them
    // again.
    stop_routines(kIndicatorRoutine);
    set_colour_of(turnIndicatorImage, kIconDim);
    if (engine::AudioSource* cab = cab_audio()) cab->stop();
    set_lamps(turnIndicatorTruck, false);
    set_lamps(turnIndicatorCrane, false);
}

// ---- helpers --------------------------------------------------------------------------------

engine::AudioSource* ONOFFTruckCrane::cab_audio() const {
    // The cab sounds play from the audio source on the outside camera's object. The result is null
    // when the camera is unset or carries no source, so callers must test it before use.
    engine::Camera* cam = cameraCranTruck.get();
    return cam ? cam->object().get_component<engine::AudioSource>() : nullptr;
}

void ONOFFTruckCrane::set_com1_collider(bool on) const {
    engine::SceneObject* o = com1.get();
    // An unset com1 and one without a box collider both end as a null box, and the call then does
    // nothing.
    if (auto* box = o ? o->get_component<engine::BoxCollider>() : nullptr) box->set_enabled(on);
}

void ONOFFTruckCrane::set_active_of(const engine::Weak<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* p = o.get()) p->set_active(on);
}

void ONOFFTruckCrane::set_colour_of(const engine::Weak<engine::Image>& image, engine::Color32 colour) {
    if (engine::Image* p = image.get()) p->color = colour;
}

void ONOFFTruckCrane::set_lamps(const std::vector<engine::Weak<engine::Light>>& lamps, bool on) {
    for (const auto& lamp : lamps) set_enabled_of(lamp, on);
}

void ONOFFTruckCrane::set_headlights(const std::vector<engine::Weak<engine::Light>>& lamps, bool on) {
    // Only the first two entries are switched: in a list of three the last lamp keeps its state,
    // and a list of one or none is handled by the size check.
    for (std::size_t i = 0; i < lamps.size() && i < 2; ++i) set_enabled_of(lamps[i], on);
}

// The glow of the lamp surfaces is a material keyword, separate from the light components, so it
// has to be switched along with set_headlights.
void ONOFFTruckCrane::set_emission(const engine::MaterialRef& material, bool on) {
    if (!material) return;
    if (on) material->enable_keyword(engine::Material::kEmission);
    else material->disable_keyword(engine::Material::kEmission);
}

// ---- field table ----------------------------------------------------------------------------

// The switchboard comes as a prefab with its own icons; the vehicles, the crane, the panel and
// the cameras are the scene's, set by the placement. What the scene leaves empty is passed over.
void ONOFFTruckCrane::describe(engine::TypeBuilder<ONOFFTruckCrane>& t) {
    using T = ONOFFTruckCrane;
    t.field("keyControllerScript", &T::keyControllerScript);
    t.field("startEngine", &T::startEngine);
    t.field("stopEngine", &T::stopEngine);
    t.hidden("startEngineIE_Bool", &T::startEngineIE_Bool);
    t.field("cameraCranTruck", &T::cameraCranTruck);
    t.field("camCabine", &T::camCabine);
    t.field("cameraOrbitCarScript", &T::cameraOrbitCarScript);
    t.field("materialTruck", &T::materialTruck);
    t.field("headlights_Truck", &T::headlights_Truck);
    t.field("turnIndicatorTruck", &T::turnIndicatorTruck);
    t.field("carControllerTruck", &T::carControllerTruck);
    t.field("sound_Truck", &T::sound_Truck);
    t.hidden("startEngineIE_Sound_Truck", &T::startEngineIE_Sound_Truck);
    t.field("startTruck_Bool", &T::startTruck_Bool);
    t.hidden("onBlockTruck_Bool", &T::onBlockTruck_Bool);
    t.field("com1", &T::com1);
    t.field("dop1", &T::dop1);
    t.field("dop2", &T::dop2);
    t.field("trailer2", &T::trailer2);
    t.hidden("OnTrailer2_Bool", &T::OnTrailer2_Bool);
    t.field("trailerTruck", &T::trailerTruck);
    // The required entries are the switchboard's own images; references to scene objects are plain
    // fields, since a scene may leave them empty.
    t.required("trailer2Image", &T::trailer2Image);
    t.required("iconFrame", &T::iconFrame);
    t.hidden("OnImageOnTraile2", &T::OnImageOnTraile2);
    t.field("materialCrane", &T::materialCrane);
    t.field("headlights_Crane", &T::headlights_Crane);
    t.field("turnIndicatorCrane", &T::turnIndicatorCrane);
    t.field("carControllerCrane", &T::carControllerCrane);
    t.field("sound_Crane", &T::sound_Crane);
    t.hidden("startEngineIE_Sound_Crane", &T::startEngineIE_Sound_Crane);
    t.hidden("startCrane_Bool", &T::startCrane_Bool);
    t.hidden("onBlockCrane_Bool", &T::onBlockCrane_Bool);
    t.hidden("keyOnCrane_Bool", &T::keyOnCrane_Bool);
    t.field("craneControllerScript", &T::craneControllerScript);
    t.field("onOffCrane_Bool", &T::onOffCrane_Bool);
    t.hidden("onCameraCabine_Bool", &T::onCameraCabine_Bool);
    t.field("checkOoOffCraneTruck", &T::checkOoOffCraneTruck);
    t.required("headlightsImage", &T::headlightsImage);
    t.required("turnIndicatorImage", &T::turnIndicatorImage);
    t.hidden("keyHeadlights_Bool", &T::keyHeadlights_Bool);
    t.hidden("keyTurnIndicator_Bool", &T::keyTurnIndicator_Bool);
    t.field("turnIndicatorSound", &T::turnIndicatorSound);
    t.hidden("turnIndicatorIE_Bool", &T::turnIndicatorIE_Bool);
    t.hidden("turnIndicatorIE_Start_Bool", &T::turnIndicatorIE_Start_Bool);
    t.field("craneController", &T::craneController);
    t.field("InfoPanelCraneScript", &T::InfoPanelCraneScript);
    t.op("StartTruck", &T::StartTruck);
    t.op("StartCrane", &T::StartCrane);
    t.op("vincaktif", &T::vincaktif);
    t.op("vinckapali", &T::vinckapali);
    t.op("OnTrailer2", &T::OnTrailer2);
    t.op("OnImageOnTraile", &T::OnImageOnTraile);
    t.op("HeadlightsON", &T::HeadlightsON);
    t.op("HeadlightsOFF", &T::HeadlightsOFF);
    // Called as an op, this makes a single blink step and flips the phase; the repeating blink is
    // started by indicator_key.
    t.op("TurnIndicatorIEOn", &T::TurnIndicatorIEOn);
    t.op("CheckONHook", &T::CheckONHook);
}

} // namespace game::modes
