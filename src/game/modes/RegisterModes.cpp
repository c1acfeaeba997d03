/*
 * Ties three component types to the names the registry knows them by; each string equals its class
 * name without the namespace.
 */
#include "game/modes/RegisterModes.h"

#include "game/modes/ONOFFTruckCrane.h"
#include "game/trailers/Trailer.h"
#include "game/trailers/Trailer2.h"

namespace game::modes {

void register_mode_components(engine::Registry& registry) {
    registry.add<ONOFFTruckCrane>("ONOFFTruckCrane");
    registry.add<trailers::Trailer>("Trailer");
    registry.add<trailers::Trailer2>("Trailer2");
}

} // namespace game::modes
