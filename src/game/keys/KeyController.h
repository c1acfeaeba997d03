#pragma once
// The keyboard bindings of the truck-crane scenes, in one record. Every reader holds a reference
// to the scene's KeyController and polls the keys it needs in its own tick. All keys default to
// None, which is never held; the scenes set them.
#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Registry.h"

namespace game {

using engine::KeyCode;

class KeyController : public engine::Component {
public:
    KeyCode cameraOnMouse = KeyCode::None;     ///< pressed: orbit cameras stop, cursor freed; released: resume
    KeyCode cameraCraneA_B = KeyCode::None;    ///< pressed: outside <-> cabin camera
    KeyCode beepSound = KeyCode::None;         ///< pressed: horn
    KeyCode handBrake = KeyCode::None;         ///< held: full brake torque on the rear wheels
    KeyCode headlinghts = KeyCode::None;       ///< pressed: headlights on/off
    KeyCode turning = KeyCode::None;           ///< pressed: turn indicators on/off
    KeyCode uPTruckLift = KeyCode::None;       ///< held: raises the truck's body
    KeyCode downTruckLift = KeyCode::None;     ///< held: lowers the truck's body
    KeyCode rotationCraneLeft = KeyCode::None; ///< held: slewing (kabinsagcalistir)
    KeyCode rotationCraneRight = KeyCode::None;///< held: slewing (kabinsolcalistir)
    KeyCode arrowUp = KeyCode::None;           ///< held: luffing up (kolsistemkaldir)
    KeyCode arrowDown = KeyCode::None;         ///< held: luffing down (kolsistemindir)
    KeyCode arrowForward_A = KeyCode::None;    ///< with arrow_AB: telescope out (kolsistemuzat)
    KeyCode arrowBack_B = KeyCode::None;       ///< with arrow_AB: telescope in (kolsistemkisalt)
    KeyCode arrow_AB = KeyCode::None;          ///< modifier for the telescope keys
    KeyCode hookUp_A = KeyCode::None;          ///< with hook_AB: pay rope out (halatsistemindir)
    KeyCode hookDown_B = KeyCode::None;        ///< with hook_AB: haul rope in (halatsistemkaldir)
    KeyCode hook_AB = KeyCode::None;           ///< modifier for the rope keys
    KeyCode onOffHook = KeyCode::None;         ///< pressed: release or stow the hook
    KeyCode cargoCapture = KeyCode::None;      ///< pressed: sling or unsling the cargo at the hook
    KeyCode rotationHookLeft = KeyCode::None;  ///< read by no component
    KeyCode rotationHookRight = KeyCode::None; ///< read by no component
    KeyCode onOffCrane = KeyCode::None;        ///< pressed: crane work on/off
    KeyCode supportsFL_A = KeyCode::None, supportsFL_B = KeyCode::None, supportsFL_AB = KeyCode::None;
    KeyCode supportsFR_A = KeyCode::None, supportsFR_B = KeyCode::None, supportsFR_AB = KeyCode::None;
    KeyCode supportsBL_A = KeyCode::None, supportsBL_B = KeyCode::None, supportsBL_AB = KeyCode::None;
    KeyCode supportsBR_A = KeyCode::None, supportsBR_B = KeyCode::None, supportsBR_AB = KeyCode::None;
    KeyCode supportsLiftFL_A = KeyCode::None, supportsLiftFL_B = KeyCode::None, supportsLiftFL_AB = KeyCode::None;
    KeyCode supportsLiftFR_A = KeyCode::None, supportsLiftFR_B = KeyCode::None, supportsLiftFR_AB = KeyCode::None;
    KeyCode supportsLiftBL_A = KeyCode::None, supportsLiftBL_B = KeyCode::None, supportsLiftBL_AB = KeyCode::None;
    KeyCode supportsLiftBR_A = KeyCode::None, supportsLiftBR_B = KeyCode::None, supportsLiftBR_AB = KeyCode::None;
    KeyCode joinTrailer = KeyCode::None;       ///< pressed: couple or uncouple the trailer
    KeyCode openTrailer = KeyCode::None;       ///< pressed: open or close the second trailer's covers

    static void describe(engine::TypeBuilder<KeyController>& t);
};

} // namespace game
