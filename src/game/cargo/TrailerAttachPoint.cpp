/*
 * Handles a collider entering the coupling point in two independent steps: the "joint" tag raises
 * the stored flag that sistem polls, and a TrailerAttachPoint on the other object leads to
 * baglama::couple_root.
 */
#include "game/cargo/TrailerAttachPoint.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "game/cargo/baglama.h"
#include "game/progress/PrefKeys.h"
#include "kits/vehicle/VehicleController.h"

namespace game::cargo {

void TrailerAttachPoint::on_trigger_enter(engine::Collider& other) {
    // No return follows this branch, so a "joint" collider that also carries a TrailerAttachPoint
    // does both steps.
    if (other.object().compare_tag("joint")) {
        if (engine::SceneObject* demo = demoobje.get()) demo->set_active(false);
        progress::keys::hedefs.write(prefs(), 1);
        prefs().save();
    }
    engine::Log::write("Trailer DEgdii");
    if (!other.object().get_component<TrailerAttachPoint>()) return;
    if (auto* vehicle = kits::vehicle::VehicleController::on_or_above(other.object()))
        baglama::couple_root(*this, *vehicle);
}

void TrailerAttachPoint::describe(engine::TypeBuilder<TrailerAttachPoint>& t) {
    t.field("demoobje", &TrailerAttachPoint::demoobje);
}

} // namespace game::cargo
