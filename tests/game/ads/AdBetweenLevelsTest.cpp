// The game scene's adverts: no banner while a level is played, the banner over the finish panel,
// and a full-screen advert between levels, after which the panel's button does what it says.
#include <gtest/gtest.h>

#include "AdRig.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/ParkingManager.h"

namespace {

struct Level : ad_rig::Rig {
    Level() {
        h.engine().prefs().set_int("TruckLevelID", 2); // level 3, a crane level
        h.engine().prefs().set_int("TruckLevelNum", 3);
        EXPECT_TRUE(h.load("oyun")) << h.load_error();
        run(2); // the adverts have loaded
    }
    int level() { return h.engine().prefs().get_int("TruckLevelID"); }
    void deliver() { // what the level's delivery zone calls
        h.scene().find("Level03/Manager")->get_component<game::progress::ParkingManager>()->finishx();
        h.step();
    }
};

TEST(AdBetweenLevels, NoBannerInPlayTheBannerOnThePanelAndAnAdvertBeforeTheNextLevel) {
    struct Case { const char* button; int level; const char* scene; } cases[] = {
        {"Continue", 3, "oyun"}, {"BackTen", 0, "oyun"}, {"Retry", 2, "oyun"}, {"Menu", 2, "giris"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Level l;
        EXPECT_EQ(l.sdk().visible_banner(), nullptr) << "nothing over the driving buttons";
        l.deliver();
        EXPECT_NE(l.sdk().visible_banner(), nullptr) << "the banner over the finish panel";
        ASSERT_TRUE(l.tap((std::string("HUD/FinishPanel/") + c.button).c_str()));
        l.h.step(2);
        ASSERT_TRUE(l.on_screen("HUD/Ads/Interstitial"));
        l.tap((std::string("HUD/FinishPanel/") + c.button).c_str()); // pressed again, under the advert
        l.run(3.5f);
        EXPECT_EQ(l.level(), 2) << "the level waits for the advert";
        EXPECT_TRUE(l.h.engine().pending_load().empty());
        ASSERT_TRUE(l.tap("HUD/Ads/Interstitial/Close"));
        l.h.step(3);
        EXPECT_EQ(l.level(), c.level) << "once, after a second press under the advert too";
        EXPECT_EQ(l.h.scene().name(), c.scene);
    }
}

} // namespace
