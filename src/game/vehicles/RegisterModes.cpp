/*
 * Registers three more vehicle components under their class names, separately from those that
 * register_components adds.
 */
#include "game/vehicles/RegisterModes.h"

#include "game/vehicles/ONOFFTruckCrane.h"
#include "game/vehicles/Trailer.h"
#include "game/vehicles/Trailer2.h"

namespace game::vehicles {

void register_mode_components(engine::Registry& registry) {
    registry.add<ONOFFTruckCrane>("ONOFFTruckCrane");
    registry.add<Trailer>("Trailer");
    registry.add<Trailer2>("Trailer2");
}

} // namespace game::vehicles
