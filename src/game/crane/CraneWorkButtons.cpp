/*
 * Keeps one of the two crane-work buttons active and the other inactive, worked out afresh from
 * the crane's power flag on every late update.
 */
#include "game/crane/CraneWorkButtons.h"

#include "game/crane/CraneController.h"

namespace game::crane {

void CraneWorkButtons::late_update() {
    const CraneController* crane = craneControllerScript.get();
    // An unset crane counts as unpowered, so the on button then shows.
    bool powered = crane && crane->onOffCrane_Bool;
    onButton->set_active(!powered);
    offButton->set_active(powered);
}

void CraneWorkButtons::describe(engine::TypeBuilder<CraneWorkButtons>& t) {
    t.field("craneControllerScript", &CraneWorkButtons::craneControllerScript);
    t.required("onButton", &CraneWorkButtons::onButton);
    t.required("offButton", &CraneWorkButtons::offButton);
}

} // namespace game::crane
