#pragma once
#include "engine/scene/Registry.h"

namespace kits::driving {

/// Adds the garage (VehicleSelection, TruckColorLoader, the VehicleUpgrades shop) to the registry.
void register_garage_components(engine::Registry& registry);

} // namespace kits::driving
