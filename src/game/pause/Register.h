#pragma once
#include "engine/scene/Registry.h"

namespace game::pause {

/// Adds the pause menu and its settings panel (PauseMenu, SettingsPanel) to the registry.
void register_components(engine::Registry& registry);

} // namespace game::pause
