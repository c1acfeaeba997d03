/*
 * Registers the garage's components by name: truck browsing, the paint that follows the stored
 * colour, and the upgrades.
 */
#include "kits/driving/RegisterGarage.h"

#include "kits/driving/TruckColorLoader.h"
#include "kits/driving/VehicleSelection.h"
#include "kits/driving/VehicleUpgrades.h"

namespace kits::driving {

void register_garage_components(engine::Registry& registry) {
    registry.add<VehicleSelection>("VehicleSelection");
    registry.add<TruckColorLoader>("TruckColorLoader");
    registry.add<VehicleUpgrades>("VehicleUpgrades");
}

} // namespace kits::driving
