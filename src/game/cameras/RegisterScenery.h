#pragma once
#include "engine/scene/Registry.h"

namespace game::cameras {

/// Adds the menu scenery (MenuCamera, Parallax, Rotator) to the registry.
void register_scenery_components(engine::Registry& registry);

} // namespace game::cameras
