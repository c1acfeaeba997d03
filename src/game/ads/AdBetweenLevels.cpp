/*
 * Puts an advert between a choice and the success panel's answer to it. Each public choice hands
 * the matching panel method to leave, which starts a routine that opens the advert, waits until it
 * is gone and then calls that method.
 */
#include "game/ads/AdBetweenLevels.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/ads/ReklamInterstitial.h"
#include "game/progress/Success.h"

namespace game::ads {

void AdBetweenLevels::start() {
    if (!interstitial) interstitial = scene().find_component<ReklamInterstitial>();
}

void AdBetweenLevels::Continue() { leave(&progress::Success::Continue); }
void AdBetweenLevels::Continueson() { leave(&progress::Success::Continueson); }
void AdBetweenLevels::Retry() { leave(&progress::Success::Retry); }
void AdBetweenLevels::giris() { leave(&progress::Success::giris); }

void AdBetweenLevels::leave(Leave then) {
    // While one choice is pending, further ones are dropped, so the first wins.
    if (leaving) return;
    leaving = true;
    start_routine("advert_then", advert_then(then));
}

bool AdBetweenLevels::advert_on_screen() const {
    const ReklamInterstitial* ad = interstitial.get();
    return ad && ad->on_screen();
}

engine::Routine AdBetweenLevels::advert_then(Leave then) {
    if (ReklamInterstitial* ad = interstitial.get()) {
        ad->ReklamAc(true);
        // An advert may never appear, so the wait for it ends after waitSeconds.
        for (float waited = 0.0f; !advert_on_screen() && waited < waitSeconds; waited += time().delta)
            co_await engine::wait_frame();
    }
    while (advert_on_screen()) co_await engine::wait_frame();
    // Cleared even when the panel is gone, so later choices still work. The panel is looked up
    // only now because it may have vanished during the wait.
    leaving = false;
    if (progress::Success* panel = success.get()) (panel->*then)();
}

void AdBetweenLevels::describe(engine::TypeBuilder<AdBetweenLevels>& t) {
    t.field("interstitial", &AdBetweenLevels::interstitial);
    t.required("success", &AdBetweenLevels::success);
    t.field("waitSeconds", &AdBetweenLevels::waitSeconds);
    t.hidden("leaving", &AdBetweenLevels::leaving);
    t.op("Continue", &AdBetweenLevels::Continue);
    t.op("Continueson", &AdBetweenLevels::Continueson);
    t.op("Retry", &AdBetweenLevels::Retry);
    t.op("giris", &AdBetweenLevels::giris);
}

} // namespace game::ads
