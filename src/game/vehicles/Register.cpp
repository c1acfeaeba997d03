/*
 * Registers the driving components under names equal to their class names;
 * register_mode_components adds further ones, so a full registry needs both calls.
 */
#include "game/vehicles/Register.h"

#include "game/vehicles/CarControllerCrane.h"
#include "game/vehicles/CarControllerTruck.h"
#include "game/vehicles/KinematicP.h"
#include "game/vehicles/UISpeedTractor.h"

namespace game::vehicles {

void register_components(engine::Registry& registry) {
    registry.add<CarControllerTruck>("CarControllerTruck");
    registry.add<CarControllerCrane>("CarControllerCrane");
    registry.add<UISpeedTractor>("UISpeedTractor");
    registry.add<KinematicP>("KinematicP");
}

} // namespace game::vehicles
