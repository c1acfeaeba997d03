/*
 * Makes the advert components known to the registry, each under its own class name. These strings
 * must match the names by which the components are looked up.
 */
#include "game/ads/Register.h"

#include "game/ads/AdBetweenLevels.h"
#include "game/ads/BannerOnPanels.h"
#include "game/ads/ReklamInterstitial.h"
#include "game/ads/banner.h"
#include "game/ads/odullu.h"

namespace game::ads {

void register_components(engine::Registry& registry) {
    registry.add<banner>("banner");
    registry.add<ReklamInterstitial>("ReklamInterstitial");
    registry.add<odullu>("odullu");
    registry.add<AdBetweenLevels>("AdBetweenLevels");
    registry.add<BannerOnPanels>("BannerOnPanels");
}

} // namespace game::ads
