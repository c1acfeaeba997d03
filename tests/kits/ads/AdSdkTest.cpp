/*
 * Runs the ad SDK on simulated time: a test adjusts the timing record, issues a load, and calls
 * run to feed 1/60 s frames into advance before it shows or closes anything. Banners,
 * interstitials and the rewarded video share that clock, so waits measured in seconds finish at
 * once. The two AdEvent tests need no SDK and check the handler list on its own, where each
 * handler is tied to an Owner object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kits/ads/AdSdk.h"

namespace {

using namespace kits::ads;

struct Owner : engine::Tracked {};

// Runs the SDK in frames of 1/60 s for `seconds`.
void run(AdSdk& sdk, float seconds) {
    // Adding half a frame before the cast truncates keeps a product that lands just under a whole
    // number from losing its last frame: 0.6 s gives 36 frames and 1.05 s gives 63.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) sdk.advance(1.0f / 60.0f);
}

TEST(AdSdk, BannerShowsOnceLoadedAndHidesAndShowsWithoutANewRequest) {
    AdSdk sdk;
    sdk.timing().loadSeconds = 1.0f;
    auto banner = sdk.create_banner("unit-b", BannerView::kStandardSize, AdPosition::Top);
    banner->load(AdRequest{}, sdk.timing());
    run(sdk, 0.5f);
    EXPECT_EQ(sdk.visible_banner(), nullptr) << "still loading";
    // Together with the first half second this makes 1.1 s, six frames past the one second the
    // load takes.
    run(sdk, 0.6f);
    ASSERT_EQ(sdk.visible_banner(), banner.get());
    EXPECT_EQ(banner->size(), (engine::vec2{320, 50}));
    banner->hide();
    EXPECT_EQ(sdk.visible_banner(), nullptr);
    banner->show();
    EXPECT_EQ(sdk.visible_banner(), banner.get());
    EXPECT_EQ(banner->load_state().requests(), 1);
    banner.reset();
    EXPECT_EQ(sdk.visible_banner(), nullptr) << "a banner goes with its owner";
}

TEST(AdSdk, FailedLoadsNeverShow) {
    AdSdk sdk;
    sdk.timing().failLoads = true;
    auto banner = sdk.create_banner("b", BannerView::kStandardSize, AdPosition::Top);
    auto inter = sdk.create_interstitial("i");
    banner->load(AdRequest{}, sdk.timing());
    inter->load(AdRequest{}, sdk.timing());
    sdk.rewarded().load(AdRequest{}, "r", sdk.timing());
    run(sdk, 5.0f);
    inter->show();
    sdk.rewarded().show();
    EXPECT_EQ(sdk.visible_banner(), nullptr);
    EXPECT_FALSE(inter->showing());
    EXPECT_FALSE(sdk.rewarded().playing());
    EXPECT_STREQ(inter->load_state().state_name(), "failed");
}

TEST(AdSdk, InterstitialClosesOnlyAfterItsWaitAndRaisesClosedOnce) {
    AdSdk sdk;
    sdk.timing().interstitialCloseDelay = 2.0f;
    Owner owner;
    int closed = 0;
    auto inter = sdk.create_interstitial("i");
    inter->closed.add(owner, [&] { ++closed; });
    inter->show();
    EXPECT_FALSE(inter->showing()) << "not loaded yet";
    inter->load(AdRequest{}, sdk.timing());
    // The load time is left at its default here, so the test depends on that being no more than
    // two seconds.
    run(sdk, 2.0f);
    inter->show();
    ASSERT_EQ(sdk.showing_interstitial(), inter);
    run(sdk, 1.0f);
    EXPECT_FALSE(inter->close());
    EXPECT_NEAR(inter->close_wait(), 1.0f, 0.02f);
    // The showing is now 2.05 s old, three frames past the close delay, so frame rounding cannot
    // decide the result.
    run(sdk, 1.05f);
    EXPECT_TRUE(inter->close());
    EXPECT_FALSE(inter->is_loaded()) << "a showing uses the load up";
    EXPECT_FALSE(inter->close()) << "already closed";
    EXPECT_EQ(closed, 1);
    // Both calls to show count, including the first one, which was refused because nothing was
    // loaded.
    EXPECT_EQ(inter->show_requests(), 2);
}

TEST(AdSdk, RewardedVideoPaysOnlyWhenWatchedThrough) {
    // The video lasts 5 s: closing at 2 s forfeits the reward, while 5.1 s is six frames past the
    // end.
    struct Case { float watched; bool earned; } cases[] = {{2.0f, false}, {5.1f, true}};
    for (const Case& c : cases) {
        AdSdk sdk;
        sdk.timing().rewardedSeconds = 5.0f;
        Owner owner;
        int rewards = 0, closes = 0;
        sdk.rewarded().rewarded.add(owner, [&](const Reward&) { ++rewards; });
        sdk.rewarded().closed.add(owner, [&] { ++closes; });
        sdk.rewarded().load(AdRequest{}, "r", sdk.timing());
        run(sdk, 2.0f);
        sdk.rewarded().show();
        run(sdk, c.watched);
        // Reaching the end does not close the video, so it still counts as playing in both cases
        // until close is called.
        EXPECT_EQ(sdk.rewarded().playing(), true);
        sdk.rewarded().close();
        EXPECT_EQ(rewards, c.earned ? 1 : 0) << c.watched;
        EXPECT_EQ(closes, 1) << c.watched;
        EXPECT_FALSE(sdk.rewarded().playing());
    }
}

TEST(AdEvent, HandlersGoWithTheirOwner) {
    AdEvent<> event;
    int calls = 0;
    auto gone = std::make_unique<Owner>();
    Owner kept, removed;
    // The weights 100, 1 and 10 make the sum show which handlers ran; a result of 1 means the kept
    // one alone.
    event.add(*gone, [&] { calls += 100; });
    event.add(kept, [&] { calls += 1; });
    event.add(removed, [&] { calls += 10; });
    gone.reset();
    event.remove(removed);
    EXPECT_EQ(event.live_handlers(), 1);
    event.raise();
    EXPECT_EQ(calls, 1);
}

TEST(AdEvent, AHandlerMayAddHandlersAndRaiseAgain) {
    AdEvent<> event;
    Owner owner;
    std::string calls;
    event.add(owner, [&] {
        calls += "a";
        // Without this return the handler would raise the event from inside itself without end.
        if (calls.size() > 1) return;
        event.add(owner, [&] { calls += "b"; }); // runs from the next raise on
        event.raise();
    });
    // The outer raise runs the first handler, which adds the second and raises again; that inner
    // raise appends "a" and "b". The outer raise then ends without running the handler added
    // during it, which gives "aab". The next raise runs each handler once and appends "ab".
    event.raise();
    EXPECT_EQ(calls, "aab");
    event.raise();
    EXPECT_EQ(calls, "aabab");
}

} // namespace
