#pragma once
#include "engine/scene/Registry.h"

namespace game::progress {

/// Registers the progression components: money, levels, level selection.
void register_components(engine::Registry& registry);

} // namespace game::progress
