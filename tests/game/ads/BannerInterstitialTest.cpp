/*
 * Plays the banner and the full-screen advert through their buttons in the scene from AdRig.h.
 * Loading takes time, so the tests look both before and after it completes, stepping frames in
 * between. Request counts and object identity tell a reused advert from a newly loaded one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AdRig.h"

namespace {

int count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST(banner, LoadsAtStartAndHidesAndShowsAgainWithoutANewRequest) {
    ad_rig::Rig r;
    ASSERT_TRUE(r.h.load_text(ad_rig::kScene)) << r.h.load_error();
    r.h.step();
    EXPECT_FALSE(r.on_screen("Ads/Banner")) << "still loading";
    r.run(2);
    ASSERT_TRUE(r.on_screen("Ads/Banner"));
    const kits::ads::BannerView* shown = r.sdk().visible_banner();
    EXPECT_EQ(shown->unit(), "boomyard-house-banner") << "unit id from content/config.json";
    EXPECT_EQ(shown->position(), kits::ads::AdPosition::Top);
    EXPECT_FALSE(r.h.scene().find("Ads/Banner/Text")->get_component<engine::Text>()->text.empty()) << "a house advert";
    ASSERT_TRUE(r.tap("Hide"));
    EXPECT_FALSE(r.on_screen("Ads/Banner"));
    ASSERT_TRUE(r.tap("Show"));
    EXPECT_TRUE(r.on_screen("Ads/Banner"));
    // The same object with a single request shows that hiding keeps the loaded banner for the next
    // showing.
    EXPECT_EQ(r.sdk().visible_banner(), shown);
    EXPECT_EQ(shown->load_state().requests(), 1);
}

TEST(ReklamInterstitial, TwoRequestsBeforeTheLoadBothShowInTheFrameItCompletes) {
    ad_rig::Rig r;
    ASSERT_TRUE(r.h.load_text(ad_rig::kScene)) << r.h.load_error();
    // Empties the log, so the counts below see only what the taps write.
    engine::Log::take();
    ASSERT_TRUE(r.tap("NoAdvert"));
    EXPECT_EQ(count(engine::Log::take(), "Çalıştı"), 0) << "ReklamAc(false) does nothing";
    ASSERT_TRUE(r.tap("Advert"));
    ASSERT_TRUE(r.tap("Advert"));
    EXPECT_EQ(count(engine::Log::take(), "Çalıştı"), 2);
    EXPECT_FALSE(r.on_screen("Ads/Interstitial"));
    std::shared_ptr<kits::ads::InterstitialAd> shown;
    int frames = 0;
    // Polls frame by frame, giving up after 200. The loop header steps once more after the advert
    // is found, so the counts below are read one frame later.
    for (; !shown && frames < 200; ++frames, r.h.step()) shown = r.sdk().showing_interstitial();
    ASSERT_TRUE(shown) << "shown once loaded";
    EXPECT_EQ(shown->show_requests(), 2) << "both waiting routines asked in the same frame";
    // One load serves both requests.
    EXPECT_EQ(shown->load_state().requests(), 1);
}

TEST(ReklamInterstitial, ClosingLoadsTheNextWhichARequestThenWaitsFor) {
    ad_rig::Rig r;
    ASSERT_TRUE(r.h.load_text(ad_rig::kScene)) << r.h.load_error();
    r.run(2);
    ASSERT_TRUE(r.tap("Advert"));
    ASSERT_TRUE(r.on_screen("Ads/Interstitial"));
    // Holding this pointer keeps the first advert alive, so its address cannot be reused and the
    // comparison at the end is sound.
    auto first = r.sdk().showing_interstitial();
    // The tap finds the button, yet the advert must stay up; the same tap works after three more
    // seconds.
    ASSERT_TRUE(r.tap("Ads/Interstitial/Close"));
    EXPECT_TRUE(r.on_screen("Ads/Interstitial")) << "the close button waits a few seconds";
    r.run(3);
    ASSERT_TRUE(r.tap("Ads/Interstitial/Close"));
    EXPECT_FALSE(r.on_screen("Ads/Interstitial"));
    ASSERT_TRUE(r.tap("Advert"));
    EXPECT_FALSE(r.on_screen("Ads/Interstitial")) << "the replacement is still loading";
    r.run(2);
    auto second = r.sdk().showing_interstitial();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first) << "a new interstitial after every showing";
}

} // namespace
