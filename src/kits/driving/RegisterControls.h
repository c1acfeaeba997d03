#pragma once
#include "engine/scene/Registry.h"

namespace kits::driving {

/// Adds the on-screen driving controls (axis and key buttons) to the registry.
void register_control_components(engine::Registry& registry);

} // namespace kits::driving
