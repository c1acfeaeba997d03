#pragma once
// The advertising SDK stand-in, one per engine: it never goes on the network. Requests come back
// after a set time (and can be made to fail); banners show the game's own house adverts. Banners
// and interstitials belong to whoever created them (the SDK only watches them); the rewarded
// video is the SDK's own and outlives scenes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kits/ads/AdLoad.h"
#include "kits/ads/BannerView.h"
#include "kits/ads/InterstitialAd.h"
#include "kits/ads/RewardedVideo.h"

namespace kits::ads {

class AdSdk {
public:
    /// Starts the SDK; `done` runs at once (nothing to wait for without a network).
    void initialize(const std::function<void()>& done);
    bool initialized() const { return initialized_; }

    std::shared_ptr<BannerView> create_banner(std::string unit, engine::vec2 size, AdPosition position);
    std::shared_ptr<InterstitialAd> create_interstitial(std::string unit);
    /// The one rewarded video of the process.
    RewardedVideo& rewarded() { return rewarded_; }

    /// Moves every advert's load and showing on.
    void advance(float seconds);

    AdTiming& timing() { return timing_; }
    /// The first banner on screen; nullptr when none.
    const BannerView* visible_banner() const;
    /// The interstitial being shown; null when none (shared: closing it may replace it).
    std::shared_ptr<InterstitialAd> showing_interstitial() const;

private:
    AdTiming timing_;
    bool initialized_ = false;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::vector<std::weak_ptr<InterstitialAd>> interstitials_;
    RewardedVideo rewarded_;
};

} // namespace kits::ads
