/*
 * Creates the banner view once at start, loads it, and afterwards only hides or shows that same
 * view. Without an SDK reklamObjesi stays null, and both operations then do nothing.
 */
#include "game/ads/banner.h"

#include "game/ads/AdUnits.h"
#include "kits/ads/AdFieldCodec.h"
#include "kits/ads/AdService.h"

namespace game::ads {

void banner::start() {
    kits::ads::AdSdk* sdk = kits::ads::sdk_of(scene());
    if (!sdk) return;
    reklamObjesi = sdk->create_banner(ad_unit(scene(), "banner"), kits::ads::BannerView::kStandardSize,
                                      kits::ads::AdPosition::Top);
    reklamObjesi->load(kits::ads::AdRequest{}, sdk->timing());
}

void banner::bannerkapat() {
    // The view is kept while hidden, so bannerac can bring it back without another load.
    if (reklamObjesi) reklamObjesi->hide();
}

void banner::bannerac() {
    if (reklamObjesi) reklamObjesi->show();
}

void banner::describe(engine::TypeBuilder<banner>& t) {
    t.hidden("reklamDurumu", &banner::reklamDurumu);
    t.hidden("reklamObjesi", &banner::reklamObjesi);
    t.op("bannerkapat", &banner::bannerkapat);
    t.op("bannerac", &banner::bannerac);
}

} // namespace game::ads
