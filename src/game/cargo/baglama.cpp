#include "game/cargo/baglama.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleTrailer.h"

namespace game::cargo {

void baglama::on_trigger_enter(engine::Collider& other) {
    if (!other.object().get_component<baglama>()) return;
    if (auto* vehicle = kits::vehicle::VehicleController::on_or_above(other.object())) couple_root(*this, *vehicle);
}

void baglama::couple_root(const engine::Component& from, kits::vehicle::VehicleController& vehicle) {
    // No receiver is no error: a root without a trailer simply ignores it.
    from.scene().send_message_to_root(from.node(), kits::vehicle::VehicleTrailer::kCouplingMessage,
                                      engine::Weak<engine::Component>(&vehicle));
}

} // namespace game::cargo
