#pragma once
#include "engine/scene/Registry.h"

namespace game::vehicles {

/// Adds the wheeled vehicle controllers, the speedometer needle and the linkage to the registry.
void register_components(engine::Registry& registry);

} // namespace game::vehicles
