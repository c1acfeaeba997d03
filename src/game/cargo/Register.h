#pragma once
#include "engine/scene/Registry.h"

namespace game::cargo {

/// Adds cargo items, coupling points and delivery zones to the registry.
void register_components(engine::Registry& registry);

} // namespace game::cargo
