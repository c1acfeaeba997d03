#pragma once
// The crane carrier's wheeled vehicle controller: the shared driving, which the machine mode
// switch stops through blockCarController while the crane superstructure works.
#include "game/vehicles/CarController.h"

namespace game::vehicles {

class CarControllerCrane : public CarController<CarControllerCrane> {
public:
    bool blockCarController = true; ///< driving allowed; false stops the physics tick (despite the name)

    /// The shared physics tick while driving is allowed; otherwise no drive torque and the coasting brake.
    void fixed_update() override;

    static void describe(engine::TypeBuilder<CarControllerCrane>& t);
};

} // namespace game::vehicles
