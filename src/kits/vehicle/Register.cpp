/*
 * Binds each of the kit's component types to the string name it is registered under, so a change
 * to a string changes that component's registered name.
 */
#include "kits/vehicle/Register.h"

#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/FuelGauge.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleTrailer.h"

namespace kits::vehicle {

void register_components(engine::Registry& registry) {
    registry.add<VehicleController>("VehicleController");
    registry.add<VehicleTrailer>("VehicleTrailer");
    registry.add<ChaseCamera>("ChaseCamera");
    registry.add<FuelGauge>("FuelGauge");
}

} // namespace kits::vehicle
