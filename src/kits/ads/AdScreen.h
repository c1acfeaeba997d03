#pragma once
// What the advertising stand-in puts on screen, as a prefab in every scene that shows adverts
// (content/prefabs/ad_overlay.json): the banner strip with the game's house adverts, the
// full-screen interstitial with its close button (working after a short wait) and the rewarded
// clip with its countdown. It mirrors the SDK's state every frame and closes adverts for it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

namespace kits::ads {

class AdScreen : public engine::Component {
public:
    engine::Weak<engine::SceneObject> bannerFrame;       ///< the banner strip, shown while a banner is visible
    engine::Weak<engine::Text> bannerText;               ///< the house advert on the strip
    std::vector<std::string> houseAdverts;               ///< the game's own adverts, shown in turn
    float advertSeconds = 6.0f;                          ///< time each house advert stays, s
    engine::Weak<engine::SceneObject> interstitialPanel; ///< the full-screen interstitial
    engine::Weak<engine::Text> interstitialCloseLabel;   ///< its close button's label
    engine::Weak<engine::SceneObject> rewardedPanel;     ///< the full-screen rewarded clip
    engine::Weak<engine::Text> rewardedCountdown;        ///< seconds left of the clip
    engine::Weak<engine::Text> rewardedCloseLabel;       ///< its close button's label

    /// Mirrors the SDK's adverts.
    void late_update() override;
    /// The interstitial's close button (does nothing during the wait).
    void close_interstitial();
    /// The rewarded clip's close button (early: no reward).
    void close_rewarded();

    static void describe(engine::TypeBuilder<AdScreen>& t);

private:
    void show_banner(bool on);
    void show_interstitial(float close_wait);
    void show_rewarded(float remaining, bool playing);
};

} // namespace kits::ads
