#pragma once
#include "engine/scene/Registry.h"

namespace game::modes {

/// Adds the machine mode switch and the trailers to the registry.
void register_mode_components(engine::Registry& registry);

} // namespace game::modes
