#pragma once
#include "engine/scene/Registry.h"

namespace game::machines {

/// Adds the loader arms, the telescopic arm movers and the yards' material counter to the registry.
void register_components(engine::Registry& registry);

} // namespace game::machines
