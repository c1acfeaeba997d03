#include "game/vehicles/CarControllerCrane.h"

namespace game::vehicles {

void CarControllerCrane::fixed_update() {
    // Blocked by crane work the carrier must stand: the last drive torque would roll it away.
    if (blockCarController) CarController::fixed_update();
    else stop_driving();
}

void CarControllerCrane::describe(engine::TypeBuilder<CarControllerCrane>& t) {
    describe_driving(t);
    describe_horn(t);
    t.field("blockCarController", &CarControllerCrane::blockCarController);
}

} // namespace game::vehicles
