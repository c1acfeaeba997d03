#include "game/vehicles/CarControllerCrane.h"

namespace game::vehicles {

void CarControllerCrane::fixed_update() {
    if (blockCarController) CarController::fixed_update();
}

void CarControllerCrane::describe(engine::TypeBuilder<CarControllerCrane>& t) {
    describe_driving(t);
    describe_horn(t);
    t.field("blockCarController", &CarControllerCrane::blockCarController);
}

} // namespace game::vehicles
