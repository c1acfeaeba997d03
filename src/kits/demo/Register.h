#pragma once
// The demo kit's components (the yard scene's driver).
#include "engine/scene/Registry.h"

namespace kits::demo {

void register_components(engine::Registry& registry);

} // namespace kits::demo
