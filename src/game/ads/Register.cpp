#include "game/ads/Register.h"

#include "game/ads/ReklamInterstitial.h"
#include "game/ads/banner.h"
#include "game/ads/odullu.h"

namespace game::ads {

void register_components(engine::Registry& registry) {
    registry.add<banner>("banner");
    registry.add<ReklamInterstitial>("ReklamInterstitial");
    registry.add<odullu>("odullu");
}

} // namespace game::ads
