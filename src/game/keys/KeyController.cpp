/*
 * Lists every key binding of the record with the type builder, pairing a name with the member it
 * stands for. The class has no behaviour of its own; readers such as PadKeys take the fields as
 * they stand.
 */
#include "game/keys/KeyController.h"

namespace game {

// Every field is a KeyCode, so a name paired with the wrong member would still compile; keep the
// two spellings equal when adding a binding.
void KeyController::describe(engine::TypeBuilder<KeyController>& t) {
    t.field("cameraOnMouse", &KeyController::cameraOnMouse);
    t.field("cameraCraneA_B", &KeyController::cameraCraneA_B);
    t.field("beepSound", &KeyController::beepSound);
    t.field("handBrake", &KeyController::handBrake);
    t.field("headlinghts", &KeyController::headlinghts);
    t.field("turning", &KeyController::turning);
    t.field("uPTruckLift", &KeyController::uPTruckLift);
    t.field("downTruckLift", &KeyController::downTruckLift);
    t.field("rotationCraneLeft", &KeyController::rotationCraneLeft);
    t.field("rotationCraneRight", &KeyController::rotationCraneRight);
    t.field("arrowUp", &KeyController::arrowUp);
    t.field("arrowDown", &KeyController::arrowDown);
    t.field("arrowForward_A", &KeyController::arrowForward_A);
    t.field("arrowBack_B", &KeyController::arrowBack_B);
    t.field("arrow_AB", &KeyController::arrow_AB);
    // PadKeys holds hookDown_B with hook_AB for stick up and hookUp_A for stick down, the reverse
    // of what the names suggest.
    t.field("hookUp_A", &KeyController::hookUp_A);
    t.field("hookDown_B", &KeyController::hookDown_B);
    t.field("hook_AB", &KeyController::hook_AB);
    t.field("onOffHook", &KeyController::onOffHook);
    t.field("cargoCapture", &KeyController::cargoCapture);
    t.field("rotationHookLeft", &KeyController::rotationHookLeft);
    t.field("rotationHookRight", &KeyController::rotationHookRight);
    t.field("onOffCrane", &KeyController::onOffCrane);
    // Each corner takes three keys: PadKeys holds the AB key together with either A or B, not
    // both, and works all four corners at once. For this group, D-pad right gives A and left gives
    // B.
    t.field("supportsFL_A", &KeyController::supportsFL_A);
    t.field("supportsFL_B", &KeyController::supportsFL_B);
    t.field("supportsFL_AB", &KeyController::supportsFL_AB);
    t.field("supportsFR_A", &KeyController::supportsFR_A);
    t.field("supportsFR_B", &KeyController::supportsFR_B);
    t.field("supportsFR_AB", &KeyController::supportsFR_AB);
    t.field("supportsBL_A", &KeyController::supportsBL_A);
    t.field("supportsBL_B", &KeyController::supportsBL_B);
    t.field("supportsBL_AB", &KeyController::supportsBL_AB);
    t.field("supportsBR_A", &KeyController::supportsBR_A);
    t.field("supportsBR_B", &KeyController::supportsBR_B);
    t.field("supportsBR_AB", &KeyController::supportsBR_AB);
    // The same scheme as above, with D-pad down giving A and up giving B.
    t.field("supportsLiftFL_A", &KeyController::supportsLiftFL_A);
    t.field("supportsLiftFL_B", &KeyController::supportsLiftFL_B);
    t.field("supportsLiftFL_AB", &KeyController::supportsLiftFL_AB);
    t.field("supportsLiftFR_A", &KeyController::supportsLiftFR_A);
    t.field("supportsLiftFR_B", &KeyController::supportsLiftFR_B);
    t.field("supportsLiftFR_AB", &KeyController::supportsLiftFR_AB);
    t.field("supportsLiftBL_A", &KeyController::supportsLiftBL_A);
    t.field("supportsLiftBL_B", &KeyController::supportsLiftBL_B);
    t.field("supportsLiftBL_AB", &KeyController::supportsLiftBL_AB);
    t.field("supportsLiftBR_A", &KeyController::supportsLiftBR_A);
    t.field("supportsLiftBR_B", &KeyController::supportsLiftBR_B);
    t.field("supportsLiftBR_AB", &KeyController::supportsLiftBR_AB);
    // PadKeys holds joinTrailer while the right stick is clicked but has no button for
    // openTrailer.
    t.field("joinTrailer", &KeyController::joinTrailer);
    t.field("openTrailer", &KeyController::openTrailer);
}

} // namespace game
