#pragma once
#include "engine/scene/Registry.h"

namespace game::ads {

/// Adds the advert components (banner, ReklamInterstitial, odullu) to the registry.
void register_components(engine::Registry& registry);

} // namespace game::ads
