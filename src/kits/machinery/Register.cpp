/*
 * Adds the two machinery components to the registry, each under the name of its class.
 */
#include "kits/machinery/Register.h"

#include "kits/machinery/DumpTruckController.h"
#include "kits/machinery/MechanicalPart.h"

namespace kits::machinery {

void register_components(engine::Registry& registry) {
    registry.add<MechanicalPart>("MechanicalPart");
    registry.add<DumpTruckController>("DumpTruckController");
}

} // namespace kits::machinery
