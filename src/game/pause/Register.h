#pragma once
#include "engine/scene/Registry.h"

namespace game::pause {

/// Adds the pause menu and its settings panel (PauseMenu, PauseSettings) to the registry.
void register_components(engine::Registry& registry);

} // namespace game::pause
