#pragma once
#include "engine/scene/Registry.h"

namespace game::machines {

/// Adds the loader arms and the telescopic arm movers to the registry.
void register_components(engine::Registry& registry);

} // namespace game::machines
