#pragma once
#include "engine/scene/Registry.h"

namespace kits::driving {

/// Adds the framework's level parts (first-run seeding, parking triggers, collision obstacles,
/// countdown, statistics page) to the registry.
void register_level_components(engine::Registry& registry);

} // namespace kits::driving
