#pragma once
// A coupling point (on its trigger volume). When another coupling point enters it and a
// vehicle-kit vehicle sits on or above that other point, it asks its own hierarchy's root to
// couple to that vehicle with the message "AttachTrailer".
#include "engine/core/Component.h"
#include "engine/scene/Registry.h"

namespace kits::vehicle {
class VehicleController;
}

namespace game::cargo {

class baglama : public engine::Component {
public:
    void on_trigger_enter(engine::Collider& other) override;

    /// Sends "AttachTrailer" with `vehicle` to every component of the root above `from`.
    static void couple_root(const engine::Component& from, kits::vehicle::VehicleController& vehicle);
};

} // namespace game::cargo
