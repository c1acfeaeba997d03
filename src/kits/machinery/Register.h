#pragma once
#include "engine/scene/Registry.h"

namespace kits::machinery {

/// Adds the dump truck's controller and the mechanical parts to the registry.
void register_components(engine::Registry& registry);

} // namespace kits::machinery
