/*
 * Copies the advertising SDK's state onto panels and labels once a frame, and passes presses of
 * the two close buttons back to the SDK. late_update() pulls the state and hands it to one method
 * per kind of advert. Nothing about the adverts is remembered here, so a close reaches the screen
 * at the next late_update().
 */
#include "kits/ads/AdScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "kits/ads/AdService.h"

namespace kits::ads {
namespace {

// Acts only when the object's own flag differs, so mirroring the same state every frame does not
// activate it again and again.
void set_active(const engine::Weak<engine::SceneObject>& o, bool on) {
    if (auto* p = o.get(); p && p->active_self() != on) p->set_active(on);
}

/// Writes `text` into the label's kept room (nothing when it already reads so).
void set_text(const engine::Weak<engine::Text>& t, std::string_view text) {
    if (auto* p = t.get(); p && p->text != text) p->text.assign(text);
}

/// `lead` then `s` rounded up to whole seconds ("Close in 3"), written in place.
void set_countdown(const engine::Weak<engine::Text>& t, std::string_view lead, float s) {
    char line[48];
    // The precision argument limits the read to lead's length, since a string_view need not end in
    // a null character.
    const int n = std::snprintf(line, sizeof line, "%.*s%d", static_cast<int>(lead.size()), lead.data(),
                                static_cast<int>(std::ceil(s)));
    // snprintf returns the length the whole text would have had, or a negative number on error;
    // the clamp keeps the view within the 47 characters the buffer can hold.
    set_text(t, std::string_view(line, static_cast<std::size_t>(std::clamp(n, 0, int(sizeof line) - 1))));
}

} // namespace

void AdScreen::late_update() {
    AdSdk* sdk = sdk_of(scene());
    if (!sdk) return;
    show_banner(sdk->visible_banner() != nullptr);
    const auto shown = sdk->showing_interstitial();
    set_active(interstitialPanel, shown != nullptr);
    if (shown) show_interstitial(shown->close_wait());
    show_rewarded(sdk->rewarded().remaining(), sdk->rewarded().playing());
}

void AdScreen::show_banner(bool on) {
    set_active(bannerFrame, on);
    // An empty list stops here, which also keeps the modulo below from dividing by zero.
    if (!on || houseAdverts.empty()) return;
    // Counts the turns that have passed. With 6 s each and three adverts, now = 20 gives 3.33, cut
    // to 3, and 3 % 3 = 0 shows the first again. A zero or negative advertSeconds stays on the
    // first advert.
    const double turn = advertSeconds > 0 ? time().now / advertSeconds : 0.0;
    set_text(bannerText, houseAdverts[static_cast<std::size_t>(turn) % houseAdverts.size()]);
}

void AdScreen::show_interstitial(float close_wait) {
    if (close_wait > 0) set_countdown(interstitialCloseLabel, "Close in ", close_wait);
    else set_text(interstitialCloseLabel, "Close  X");
}

void AdScreen::show_rewarded(float remaining, bool playing) {
    set_active(rewardedPanel, playing);
    if (!playing) return;
    // A clip that has run out still counts as playing until it is closed, so the panel stays up
    // with the earned text.
    if (remaining > 0) set_countdown(rewardedCountdown, "Reward in ", remaining);
    else set_text(rewardedCountdown, "Reward earned!");
    set_text(rewardedCloseLabel, remaining > 0 ? "Skip (no reward)" : "Close  X");
}

// close() itself refuses during the wait, so no check is needed here. The local shared_ptr keeps
// the advert alive while its `closed` handlers run.
void AdScreen::close_interstitial() {
    if (AdSdk* sdk = sdk_of(scene()))
        if (auto shown = sdk->showing_interstitial()) shown->close();
}

void AdScreen::close_rewarded() {
    if (AdSdk* sdk = sdk_of(scene())) sdk->rewarded().close();
}

void AdScreen::describe(engine::TypeBuilder<AdScreen>& t) {
    t.field("bannerFrame", &AdScreen::bannerFrame);
    t.field("bannerText", &AdScreen::bannerText);
    t.field("houseAdverts", &AdScreen::houseAdverts);
    t.field("advertSeconds", &AdScreen::advertSeconds);
    t.field("interstitialPanel", &AdScreen::interstitialPanel);
    t.field("interstitialCloseLabel", &AdScreen::interstitialCloseLabel);
    t.field("rewardedPanel", &AdScreen::rewardedPanel);
    t.field("rewardedCountdown", &AdScreen::rewardedCountdown);
    t.field("rewardedCloseLabel", &AdScreen::rewardedCloseLabel);
    t.op("close_interstitial", &AdScreen::close_interstitial);
    t.op("close_rewarded", &AdScreen::close_rewarded);
}

} // namespace kits::ads
