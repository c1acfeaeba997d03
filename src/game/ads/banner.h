#pragma once
// The banner advert at the top of the screen: created and loaded when its scene starts, hidden and
// shown again by the menu's buttons. It goes with its component.
#include <memory>

#include "engine/core/Component.h"
#include "engine/scene/Registry.h"
#include "kits/ads/BannerView.h"

namespace game::ads {

class banner : public engine::Component {
public:
    /// Creates a standard-size banner at the top for the banner unit and loads it.
    void start() override;
    /// Hides the banner.
    void bannerkapat();
    /// Shows the same banner again (no new request).
    void bannerac();

    static void describe(engine::TypeBuilder<banner>& t);

private:
    bool reklamDurumu = false;                          // kept for the scenes; no operation reads it
    std::shared_ptr<kits::ads::BannerView> reklamObjesi; // the banner created at start
};

} // namespace game::ads
