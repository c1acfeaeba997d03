#pragma once
// The full-screen interstitial advert: one is always loaded or loading; a request from the menu
// shows it as soon as it has loaded, and closing it starts the next load at once.
#include <memory>

#include "engine/core/Component.h"
#include "engine/scene/Registry.h"
#include "kits/ads/InterstitialAd.h"

namespace game::ads {

class ReklamInterstitial : public engine::Component {
public:
    /// Same as YeniReklamAl.
    void start() override;
    /// Destroys the current interstitial, creates and loads a new one, closed handler on it.
    void YeniReklamAl();
    /// When `goster`: logs "Çalıştı" and starts the ReklamiGoster routine by name.
    void ReklamAc(bool goster);
    /// Whether the interstitial is on the screen now.
    bool on_screen() const;
    /// The interstitial goes with its component (and its handler with it).
    void on_destroy() override;

    static void describe(engine::TypeBuilder<ReklamInterstitial>& t);

private:
    /// Waits a frame at a time until the interstitial has loaded, then shows it; no time limit.
    engine::Routine ReklamiGoster();
    void drop_interstitial();

    std::shared_ptr<kits::ads::InterstitialAd> reklamObjesi; // replaced after every showing
};

} // namespace game::ads
