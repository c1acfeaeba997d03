/*
 * Checks the panels in late_update and tells the banner only when the answer differs from what it
 * was last told.
 */
#include "game/ads/BannerOnPanels.h"

#include "game/ads/banner.h"

namespace game::ads {

bool BannerOnPanels::panelUp() const {
    for (const auto& p : panels)
        if (const engine::SceneObject* panel = p.get(); panel && panel->active()) return true;
    return false;
}

void BannerOnPanels::late_update() {
    banner* b = bannerAd.get();
    const int up = panelUp() ? 1 : 0;
    // Without a banner shown keeps its value, so the pending command goes out once a banner is
    // there.
    if (!b || up == shown) return;
    if (up) b->bannerac();
    else b->bannerkapat();
    shown = up;
}

void BannerOnPanels::describe(engine::TypeBuilder<BannerOnPanels>& t) {
    t.required("bannerAd", &BannerOnPanels::bannerAd);
    t.field("panels", &BannerOnPanels::panels);
    t.hidden("shown", &BannerOnPanels::shown);
}

} // namespace game::ads
