#pragma once
#include "engine/scene/Registry.h"

namespace game::crane {

/// Adds the crane components to the registry.
void register_components(engine::Registry& registry);

} // namespace game::crane
