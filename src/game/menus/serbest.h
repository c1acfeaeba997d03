#pragma once
// Marks a free-driving scene: selects the vehicle kit's driving-behaviour preset 0 for every vehicle
// of the scene when the scene starts.
#include "engine/core/Component.h"
#include "engine/scene/Registry.h"

namespace game::menus {

class serbest : public engine::Component {
public:
    /// Driving-behaviour preset 0 for the scene's vehicles.
    void start() override;

    static void describe(engine::TypeBuilder<serbest>&) {}
};

} // namespace game::menus
