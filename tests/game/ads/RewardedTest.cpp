#include <gtest/gtest.h>

#include <algorithm>

#include "AdRig.h"

namespace {

const char* kScene = R"({"name": "station", "objects": [
  {"name": "Ads", "components": [{"type": "odullu"}]},
  {"name": "Watch", "position": [200, 100, 0], "prefab": "ui_button",
   "overrides": {".": {"components": {"Button": {"onClick": "@Ads:odullu.ac"}}}}},
  {"name": "Overlay", "prefab": "ad_overlay"}]})";

int rewards(const std::vector<std::string>& lines) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), "rewarded refuel: no fuel station"));
}

TEST(odullu, ClosingEarlyEarnsNothingAndWatchingThroughPaysOnceAndBothLoadTheNext) {
    struct Case { float watched; int paid; } cases[] = {{2.0f, 0}, {5.5f, 1}};
    for (const Case& c : cases) {
        ad_rig::Rig r;
        ASSERT_TRUE(r.h.load_text(kScene)) << r.h.load_error();
        r.run(2);
        kits::ads::RewardedVideo& video = r.sdk().rewarded();
        EXPECT_EQ(video.unit(), "boomyard-house-rewarded");
        ASSERT_TRUE(video.is_loaded());
        engine::Log::take();
        ASSERT_TRUE(r.tap("Watch"));
        EXPECT_TRUE(r.on_screen("Overlay/Rewarded"));
        r.run(c.watched);
        ASSERT_TRUE(r.tap("Overlay/Rewarded/Close"));
        const auto lines = engine::Log::take();
        EXPECT_EQ(rewards(lines), c.paid) << c.watched;
        EXPECT_NE(std::find(lines.begin(), lines.end(), "sistem geldi"), lines.end());
        EXPECT_FALSE(r.on_screen("Overlay/Rewarded"));
        EXPECT_EQ(video.load_state().requests(), 2) << "the next video loads after every showing";
    }
}

TEST(odullu, TenReloadsLeaveOneSetOfLiveHandlers) {
    ad_rig::Rig r;
    ASSERT_TRUE(r.h.load_text(kScene)) << r.h.load_error();
    for (int i = 0; i < 10; ++i) {
        r.h.step();
        ASSERT_TRUE(r.h.load_text(kScene)) << r.h.load_error();
    }
    r.h.step();
    kits::ads::RewardedVideo& video = r.sdk().rewarded();
    EXPECT_EQ(video.closed.live_handlers(), 1);
    EXPECT_EQ(video.rewarded.live_handlers(), 1);
    r.run(2);
    engine::Log::take();
    ASSERT_TRUE(r.tap("Watch"));
    r.run(5.5f);
    ASSERT_TRUE(r.tap("Overlay/Rewarded/Close"));
    EXPECT_EQ(rewards(engine::Log::take()), 1) << "one refuel, not eleven";
}

} // namespace
