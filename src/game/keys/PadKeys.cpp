/*
 * Translates pad input into virtual key presses on the keys named in a KeyController. Each update
 * rebuilds wanted_ from the pad through the helpers, releases keys that are in held_ but no longer
 * wanted, presses the wanted ones, and swaps the lists so that wanted_ becomes the next frame's
 * held_. An unset record or a captured pad leaves wanted_ empty, so the same path releases
 * everything; disabling the component releases through let_go_all.
 */
#include "game/keys/PadKeys.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "kits/vehicle/VehicleController.h"

namespace game {
namespace {

using engine::KeyCode;
using engine::PadAxis;

constexpr float kStickHeld = 0.5f; ///< stick travel (of 1) that holds a key

} // namespace

void PadKeys::on_create() {
    // The room is 10 + 24 + 7 = 41 keys. Both lists need it because update swaps their buffers
    // every frame.
    wanted_.reserve(kKeysRoom);
    held_.reserve(kKeysRoom);
}

void PadKeys::update() {
    const KeyController* keys = keyControllerScript.get();
    wanted_.clear();
    if (keys && !input().pad_captured()) { // a menu on screen has the pad
        hold_stick_keys(*keys);
        hold_outrigger_keys(*keys);
        hold_button_keys(*keys);
    }
    engine::Input& in = input();
    // Compares keys, not bindings: if two bindings share a key and one of them is still wanted,
    // the key stays down.
    for (KeyCode k : held_)
        if (std::find(wanted_.begin(), wanted_.end(), k) == wanted_.end()) in.set_virtual_key(k, false);
    for (KeyCode k : wanted_) in.set_virtual_key(k, true);
    held_.swap(wanted_);
}

// Releasing otherwise happens in update, so keys still held at this point are let go here.
void PadKeys::on_disable() { let_go_all(); }

void PadKeys::let_go_all() {
    for (KeyCode k : held_) input().set_virtual_key(k, false);
    held_.clear();
}

// Bindings left at None are dropped here, so callers need not test for them. A key wanted by two
// bindings is entered twice and simply set twice.
void PadKeys::hold(KeyCode key, bool when) {
    if (when && key != KeyCode::None) wanted_.push_back(key);
}

// The shoulder buttons choose what the left stick's up and down works; its sides always slew.
void PadKeys::hold_stick_keys(const KeyController& k) {
    const engine::Input& in = input();
    float x = in.pad_axis(PadAxis::LeftX), y = in.pad_axis(PadAxis::LeftY);
    // The left shoulder wins when both are down, so telescope and rope are never chosen together.
    // With it held and y at 0.8, arrow_AB and arrowForward_A are held and arrowUp is not.
    bool telescope = in.held(KeyCode::PadLeftShoulder), rope = !telescope && in.held(KeyCode::PadRightShoulder);
    bool up = y > kStickHeld, down = y < -kStickHeld;
    hold(k.rotationCraneLeft, x > kStickHeld);
    hold(k.rotationCraneRight, x < -kStickHeld);
    hold(k.arrowUp, up && !telescope && !rope);
    hold(k.arrowDown, down && !telescope && !rope);
    hold(k.arrow_AB, telescope && (up || down));
    hold(k.arrowForward_A, telescope && up);
    hold(k.arrowBack_B, telescope && down);
    hold(k.hook_AB, rope && (up || down));
    hold(k.hookDown_B, rope && up);
    hold(k.hookUp_A, rope && down);
}

// One group of four corners: each corner's modifier with its "A" key (`a_way`) or "B" key.
void PadKeys::hold_corners(const std::array<Corner, 4>& corners, bool a_way, bool b_way) {
    for (const auto& [modifier, a, b] : corners) {
        hold(modifier, a_way || b_way);
        hold(a, a_way);
        // With both directions pressed, A wins and B is left out.
        hold(b, b_way && !a_way);
    }
}

void PadKeys::hold_outrigger_keys(const KeyController& k) {
    const engine::Input& in = input();
    hold_corners({{{k.supportsFL_AB, k.supportsFL_A, k.supportsFL_B}, {k.supportsFR_AB, k.supportsFR_A, k.supportsFR_B},
                   {k.supportsBL_AB, k.supportsBL_A, k.supportsBL_B}, {k.supportsBR_AB, k.supportsBR_A, k.supportsBR_B}}},
                 in.held(KeyCode::PadRight), in.held(KeyCode::PadLeft));
    hold_corners({{{k.supportsLiftFL_AB, k.supportsLiftFL_A, k.supportsLiftFL_B},
                   {k.supportsLiftFR_AB, k.supportsLiftFR_A, k.supportsLiftFR_B},
                   {k.supportsLiftBL_AB, k.supportsLiftBL_A, k.supportsLiftBL_B},
                   {k.supportsLiftBR_AB, k.supportsLiftBR_A, k.supportsLiftBR_B}}},
                 in.held(KeyCode::PadDown), in.held(KeyCode::PadUp));
}

void PadKeys::hold_button_keys(const KeyController& k) {
    const engine::Input& in = input();
    hold(k.onOffHook, in.held(KeyCode::PadA));
    hold(k.onOffCrane, in.held(KeyCode::PadX));
    hold(k.cargoCapture, in.held(KeyCode::PadY));
    hold(k.handBrake, in.held(KeyCode::PadB));
    hold(k.cameraCraneA_B, in.held(KeyCode::PadBack) && !back_starts_an_engine());
    hold(k.beepSound, in.held(KeyCode::PadLeftStick));
    hold(k.joinTrailer, in.held(KeyCode::PadRightStick));
}

// Where a kit truck drives, Back is its engine button, and those scenes have no cabin camera.
bool PadKeys::back_starts_an_engine() const {
    // One enabled vehicle with Back as its engine key is enough; disabled ones do not count.
    for (const kits::vehicle::VehicleController* v : scene().components_of<kits::vehicle::VehicleController>())
        if (v->enabled() && v->enginePadKey == KeyCode::PadBack) return true;
    return false;
}

void PadKeys::describe(engine::TypeBuilder<PadKeys>& t) {
    t.required("keyControllerScript", &PadKeys::keyControllerScript);
}

} // namespace game
