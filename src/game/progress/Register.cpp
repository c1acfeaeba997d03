/*
 * Ties seven component classes to text names spelled exactly like the classes. A further component
 * of this module needs its header included above and its own line in register_components, with a
 * name that matches the one its users look up.
 */
#include "game/progress/Register.h"

#include "engine/scene/Registry.h"
#include "game/progress/FuelStation.h"
#include "game/progress/LevelLoader.h"
#include "game/progress/LevelSelect.h"
#include "game/progress/ParkingManager.h"
#include "game/progress/Success.h"
#include "game/progress/T_Money.h"
#include "game/progress/Timer.h"

namespace game::progress {

void register_components(engine::Registry& registry) {
    registry.add<T_Money>("T_Money");
    registry.add<LevelLoader>("LevelLoader");
    registry.add<LevelSelect>("LevelSelect");
    registry.add<ParkingManager>("ParkingManager");
    registry.add<Success>("Success");
    registry.add<Timer>("Timer");
    registry.add<FuelStation>("FuelStation");
}

} // namespace game::progress
