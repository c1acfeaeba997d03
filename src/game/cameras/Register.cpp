/*
 * Registers the two orbit cameras and the switch for the chase camera's framings, each under its
 * class name.
 */
#include "game/cameras/Register.h"

#include "game/cameras/CamCabine.h"
#include "game/cameras/CameraOrbitCar.h"
#include "game/cameras/kamerasistem.h"

namespace game::cameras {

void register_components(engine::Registry& registry) {
    registry.add<CameraOrbitCar>("CameraOrbitCar");
    registry.add<CamCabine>("CamCabine");
    registry.add<kamerasistem>("kamerasistem");
}

} // namespace game::cameras
