/*
 * Keeps the load and the showing of an interstitial as two separate states. show() needs a
 * finished load, advance() times both, and close() ends the showing and empties the load, so
 * another showing needs a new load().
 */
#include "kits/ads/InterstitialAd.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace kits::ads {

void InterstitialAd::load(const AdRequest&, const AdTiming& timing) {
    load_.request(timing);
    // Copied at the request, so a later change of timing reaches this advert only with its next
    // load().
    close_delay_ = timing.interstitialCloseDelay;
}

void InterstitialAd::show() {
    ++show_requests_;
    if (!load_.loaded()) return engine::Log::write("ads: interstitial " + unit_ + " is not loaded; nothing shown");
    if (showing_) return; // a second request while it is on screen changes nothing
    showing_ = true;
    shown_for_ = 0;
}

bool InterstitialAd::close() {
    if (!showing_ || close_wait() > 0) return false;
    // Both states are settled before the handlers run, so a load() made by a handler is not wiped
    // by use().
    showing_ = false;
    load_.use();
    closed.raise();
    return true;
}

void InterstitialAd::advance(float seconds) {
    load_.advance(seconds);
    if (showing_) shown_for_ += seconds;
}

float InterstitialAd::close_wait() const { return showing_ ? std::max(0.0f, close_delay_ - shown_for_) : 0.0f; }

nlohmann::json InterstitialAd::describe() const {
    return {{"unit", unit_}, {"load", load_.state_name()}, {"requests", load_.requests()}, {"showing", showing_}};
}

} // namespace kits::ads
