#pragma once
#include "engine/scene/Registry.h"

namespace game::crane {

/// Adds the crane components (KeyController, CraneController, HookCrane, InfoPanelCrane).
void register_components(engine::Registry& registry);

} // namespace game::crane
