#pragma once
#include "engine/scene/Registry.h"

namespace kits::vehicle {

/// Adds the vehicle kit (driven vehicle, trailer, chase camera, fuel gauge) to the registry.
void register_components(engine::Registry& registry);

} // namespace kits::vehicle
