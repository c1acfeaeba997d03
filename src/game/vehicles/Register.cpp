#include "game/vehicles/Register.h"

#include "game/vehicles/KinematicP.h"
#include "game/vehicles/UISpeedTractor.h"

namespace game::vehicles {

void register_components(engine::Registry& registry) {
    registry.add<UISpeedTractor>("UISpeedTractor");
    registry.add<KinematicP>("KinematicP");
}

} // namespace game::vehicles
