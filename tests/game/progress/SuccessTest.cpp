// The finish and fail panels' buttons, clicked on the canvas: next level with the bonus, ten
// back, retry, menu, quality, help.
#include "ParkingLevel.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "game/progress/Success.h"

namespace progress_test {
namespace {

bool logged(const std::string& line) {
    for (const std::string& l : engine::Log::lines())
        if (l == line) return true;
    return false;
}

/// A level whose finish panel is up (a delivery finish: no reward of its own).
struct FinishedLevel : ParkingLevel {
    explicit FinishedLevel(const LevelStart& s) : ParkingLevel(s) {
        manager().finishx();
        h.step(2); // the panel's Success starts and finds the manager
    }
    bool reloads() { return h.engine().pending_load() == scene().name(); }
};

TEST(Success, ContinueAndBackTenMoveTheLevelAndTheUnlockedCount) {
    struct Case { int level, unlocked, coins; const char* button; int nextLevel, nextUnlocked, nextCoins; } cases[] = {
        {2, 4, 100, "Continue", 3, 5, 600},  // after a finish that already unlocked
        {0, 5, 100, "Continue", 1, 6, 600},  // replaying the first level still raises the count
        {12, 13, 100, "BackTen", 2, 3, 100}, // no bonus
        {5, 8, 100, "BackTen", 0, 1, 100},   // never below the first level, which stays unlocked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " from " << c.level);
        FinishedLevel l({.level = c.level, .unlocked = c.unlocked, .coins = c.coins});
        engine::Log::clear();
        l.click(std::string("UI/FinishPanel/") + c.button);
        EXPECT_EQ(keys::TruckLevelID.read(l.prefs()), c.nextLevel);
        EXPECT_EQ(keys::TruckLevelNum.read(l.prefs()), c.nextUnlocked);
        EXPECT_EQ(keys::Coins.read(l.prefs()), c.nextCoins);
        EXPECT_EQ(l.text("UI/Money/Amount"), game::progress::money_text(c.nextCoins, ","));
        EXPECT_TRUE(logged("levelsuan" + std::to_string(c.nextUnlocked)));
        EXPECT_TRUE(l.reloads());
    }
}

// Past the last level there is none to continue to: the menu opens on its level list.
TEST(Success, ContinueAfterTheLastLevelOpensTheMenusLevelList) {
    ProgressRig r;
    ASSERT_TRUE(r.h.load("oyun")) << r.h.load_error(); // seeds a fresh store first
    keys::TruckLevelID.write(r.prefs(), 14);
    keys::TruckLevelNum.write(r.prefs(), 15);
    ASSERT_TRUE(r.h.load("oyun")) << r.h.load_error();
    r.h.step(2);
    r.get<game::progress::ParkingManager>("Level15/Manager").finishx();
    r.h.step(2);
    r.get<game::progress::Success>("HUD/FinishPanel").Continue();
    r.h.step(2);
    EXPECT_EQ(r.scene().name(), "giris");
    EXPECT_TRUE(r.object("UI/Levels").active()) << "the level list, not level 15 again";
    EXPECT_EQ(keys::TruckLevelNum.read(r.prefs()), 16);
}

TEST(Success, ParkingRewardThenContinueLeavesFiveHundredAndThreeMore) {
    ParkingLevel l({.level = 0, .unlocked = 1, .coins = 1000});
    l.park();
    l.seconds(4.2f);
    l.click("UI/FinishPanel/Continue");
    EXPECT_EQ(keys::Coins.read(l.prefs()), 1503);
    EXPECT_EQ(keys::TruckLevelID.read(l.prefs()), 1);
    EXPECT_EQ(keys::TruckLevelNum.read(l.prefs()), 3) << "the finish and Continue both raise it";
}

TEST(Success, RetryMenuQualityAndHelp) {
    FinishedLevel l({.level = 3, .unlocked = 4, .coins = 100});
    auto& graphics = l.scene().service<engine::RenderSettings>()->graphics();
    struct Q { const char* button; int quality; } qualities[] = {{"Low", 0}, {"Medium", 1}, {"High", 2}};
    for (const Q& q : qualities) {
        l.click(std::string("UI/FinishPanel/") + q.button);
        EXPECT_EQ(graphics.quality(), q.quality) << q.button;
    }
    EXPECT_FALSE(l.shown("UI/Help"));
    l.click("UI/FinishPanel/Help");
    EXPECT_TRUE(l.shown("UI/Help"));
    l.click("UI/FinishPanel/Help");
    EXPECT_FALSE(l.shown("UI/Help"));
    l.click("UI/FinishPanel/Menu");
    EXPECT_EQ(l.h.engine().pending_load(), "giris");
    l.h.engine().load_scene(""); // stay on the panel (the menu scene would load) to try Retry
    l.click("UI/FinishPanel/Retry");
    EXPECT_EQ(l.text("UI/FinishPanel/Loading"), "Loading...");
    EXPECT_TRUE(l.reloads());
    EXPECT_EQ(keys::TruckLevelID.read(l.prefs()), 3);
    EXPECT_EQ(keys::TruckLevelNum.read(l.prefs()), 4);
}

TEST(Success, FailPanelRetries) {
    ParkingLevel l({.tweak = [](nlohmann::json& m) {
        m["timeLimit"] = true;
        m["minutes"] = 0;
        m["seconds"] = 1;
    }});
    l.seconds(1.5f);
    ASSERT_TRUE(l.shown("UI/FailPanel"));
    l.h.step();
    l.click("UI/FailPanel/Retry");
    EXPECT_EQ(l.h.engine().pending_load(), l.scene().name());
}

TEST(ParkingManager, NextLevelButtonMovesOnWithoutPaying) {
    ParkingLevel l({.level = 1, .unlocked = 2, .coins = 100});
    l.manager().levelbasarili();
    EXPECT_EQ(keys::TruckLevelID.read(l.prefs()), 2);
    EXPECT_EQ(keys::TruckLevelNum.read(l.prefs()), 2);
    EXPECT_EQ(keys::Coins.read(l.prefs()), 100);
    EXPECT_EQ(l.h.engine().pending_load(), l.scene().name());
}

} // namespace
} // namespace progress_test
