#pragma once
// Marks a drift scene: selects the vehicle kit's driving-behaviour preset 2 for every vehicle
// of the scene when the scene starts.
#include "engine/core/Component.h"
#include "engine/scene/Registry.h"

namespace game::menus {

class drift : public engine::Component {
public:
    /// Driving-behaviour preset 2 for the scene's vehicles.
    void start() override;

    static void describe(engine::TypeBuilder<drift>&) {}
};

} // namespace game::menus
