/*
 * Keeps one interstitial in hand: the closed event calls YeniReklamAl, which replaces the advert
 * and loads the next. A show request runs as a routine that polls the shared reklamObjesi, so it
 * picks up a replacement made while it waits.
 */
#include "game/ads/ReklamInterstitial.h"

#include "engine/core/Log.h"
#include "game/ads/AdUnits.h"
#include "kits/ads/AdFieldCodec.h"
#include "kits/ads/AdService.h"

namespace game::ads {

void ReklamInterstitial::start() { YeniReklamAl(); }

void ReklamInterstitial::drop_interstitial() {
    // The handler captures this and the advert is shared: another holder could keep it alive after
    // the reset, and its closed event would then still call this component.
    if (reklamObjesi) reklamObjesi->closed.remove(*this);
    reklamObjesi.reset();
}

void ReklamInterstitial::YeniReklamAl() {
    kits::ads::AdSdk* sdk = kits::ads::sdk_of(scene());
    // Tested before the drop, so without an SDK the current advert is left in place.
    if (!sdk) return;
    drop_interstitial();
    reklamObjesi = sdk->create_interstitial(ad_unit(scene(), "interstitial"));
    reklamObjesi->closed.add(*this, [this] { YeniReklamAl(); });
    reklamObjesi->load(kits::ads::AdRequest{}, sdk->timing());
}

void ReklamInterstitial::ReklamAc(bool goster) {
    if (!goster) return;
    engine::Log::write("Çalıştı");
    start_routine("ReklamiGoster", ReklamiGoster());
}

engine::Routine ReklamInterstitial::ReklamiGoster() {
    while (!(reklamObjesi && reklamObjesi->is_loaded())) co_await engine::wait_frame();
    reklamObjesi->show();
}

bool ReklamInterstitial::on_screen() const { return reklamObjesi && reklamObjesi->showing(); }

void ReklamInterstitial::on_destroy() { drop_interstitial(); }

void ReklamInterstitial::describe(engine::TypeBuilder<ReklamInterstitial>& t) {
    t.hidden("reklamObjesi", &ReklamInterstitial::reklamObjesi);
    t.op("YeniReklamAl", &ReklamInterstitial::YeniReklamAl);
    t.op("ReklamAc", &ReklamInterstitial::ReklamAc);
}

} // namespace game::ads
