#include "kits/ads/AdSdk.h"

namespace kits::ads {

void AdSdk::initialize(const std::function<void()>& done) {
    initialized_ = true;
    if (done) done();
}

std::shared_ptr<BannerView> AdSdk::create_banner(std::string unit, engine::vec2 size, AdPosition position) {
    auto b = std::make_shared<BannerView>(std::move(unit), size, position);
    banners_.push_back(b);
    return b;
}

std::shared_ptr<InterstitialAd> AdSdk::create_interstitial(std::string unit) {
    auto i = std::make_shared<InterstitialAd>(std::move(unit));
    interstitials_.push_back(i);
    return i;
}

void AdSdk::advance(float seconds) {
    std::erase_if(banners_, [](const auto& w) { return w.expired(); });
    std::erase_if(interstitials_, [](const auto& w) { return w.expired(); });
    for (auto& w : banners_) w.lock()->advance(seconds);
    // By index over those there were: a closed handler run by a load may create the next
    // interstitial, which grows the list (and would move it under an iterator).
    for (std::size_t k = 0, n = interstitials_.size(); k < n; ++k)
        if (auto i = interstitials_[k].lock()) i->advance(seconds);
    rewarded_.advance(seconds);
}

const BannerView* AdSdk::visible_banner() const {
    for (auto& w : banners_)
        if (auto b = w.lock(); b && b->visible()) return b.get();
    return nullptr;
}

std::shared_ptr<InterstitialAd> AdSdk::showing_interstitial() const {
    for (auto& w : interstitials_)
        if (auto i = w.lock(); i && i->showing()) return i;
    return nullptr;
}

} // namespace kits::ads
