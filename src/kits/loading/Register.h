#pragma once
#include "engine/scene/Registry.h"

namespace kits::loading {

/// Adds the loading-screen scene loader to the registry.
void register_components(engine::Registry& registry);

} // namespace kits::loading
