// The menu side of progression: the first-run seeding, the level selection panel with its locks,
// stars and best times, the loading screen that takes the chosen level to the game scene, and the
// statistics page.
#include "ProgressRig.h"
#include "engine/ui/Image.h"
#include "game/progress/LevelSelect.h"
#include "game/progress/PrefKeys.h"
#include "kits/loading/LoadingScreen.h"

namespace progress_test {
namespace {

namespace keys = game::progress::keys;

// The page's fields name their Text components by path, so renaming an object under Stats means
// changing the matching reference as well.
constexpr const char* kMenu = R"({"name": "menu", "objects": [
    {"name": "Setup", "components": [{"type": "FirstRunSetup", "startingCoins": 1500}]},
    {"name": "UI", "children": [
        {"prefab": "money_readout", "name": "Money"},
        {"prefab": "level_select", "name": "Levels"},
        {"name": "Stats", "components": [{"type": "StatisticsPage", "passedText": "@UI/Stats/Passed:Text",
            "unlockedText": "@UI/Stats/Unlocked:Text", "failedText": "@UI/Stats/Failed:Text",
            "experienceText": "@UI/Stats/XP:Text", "moneyText": "@UI/Stats/Money:Text"}],
         "children": [{"name": "Passed", "components": [{"type": "Text"}]}, {"name": "Unlocked", "components": [{"type": "Text"}]},
                      {"name": "Failed", "components": [{"type": "Text"}]}, {"name": "XP", "components": [{"type": "Text"}]},
                      {"name": "Money", "components": [{"type": "Text"}]}]},
        {"prefab": "loading_screen", "name": "Loader"}]}]})";

// Opens the menu on a store the test can fill first, and reads the level buttons back as short
// strings. Level numbers here are zero-based, like the stored ids.
struct Menu : ProgressRig {
    /// `before` writes the store as an earlier run left it.
    explicit Menu(const std::function<void(engine::Prefs&)>& before = {}) {
        // The read-out takes its group separator from the locale; the C locale gives the comma
        // that "1,500 $" expects.
        setenv("LC_ALL", "C", 1);
        // Has to run before the scene loads, because the seeding and the buttons' locks, stars and
        // times work from what the store holds when the menu starts.
        if (before) before(prefs());
        open();
    }
    // Loads the same menu again on the same store, so a second call stands for a later visit to
    // the menu.
    void open() {
        EXPECT_TRUE(h.load_text(kMenu)) << h.load_error();
        h.step();
    }
    std::string button(int level) { return "UI/Levels/Level" + std::to_string(level); }
    bool locked(int level) { return shown(button(level) + "/Lock"); }
    // Reads the three star objects one by one into a picture such as "**." for two stars, so a
    // wrong star shows its place in the failure message.
    std::string stars(int level) {
        std::string s;
        for (int k = 1; k <= 3; ++k) s += shown(button(level) + "/Star" + std::to_string(k)) ? '*' : '.';
        return s;
    }
    std::string best(int level) { return text(button(level) + "/BestTime"); }
};

TEST(FirstRunSetup, AFreshStoreIsSeededByTheFirstMenuStartAndAgainAfterAReset) {
    Menu m([](engine::Prefs& p) { EXPECT_EQ(keys::TruckLevelNum.read(p), 0); });
    EXPECT_EQ(keys::FirstRun.read(m.prefs()), 3);
    EXPECT_EQ(keys::TruckLevelNum.read(m.prefs()), 1);
    EXPECT_EQ(keys::TruckColor.at(0).read(m.prefs()), 0);
    EXPECT_EQ(keys::TruckColor.at(1).read(m.prefs()), 1);
    EXPECT_EQ(keys::LevelXP.read(m.prefs()), 1);
    EXPECT_EQ(keys::Coins.read(m.prefs()), 1500);
    EXPECT_EQ(m.text("UI/Money/Amount"), "1,500 $") << "the read-out already shows the starting amount";
    EXPECT_FALSE(m.locked(0)) << "and the first level is open on the very first run";
    // 20 differs from the starting 1500, so a second seeding on the next open could not go
    // unnoticed.
    keys::Coins.write(m.prefs(), 20);
    m.open();
    EXPECT_EQ(keys::Coins.read(m.prefs()), 20) << "seeded once";
    // This also removes the FirstRun entry, so the next open finds a store like a new player's and
    // seeds it again.
    m.prefs().delete_all();
    m.open();
    EXPECT_EQ(keys::Coins.read(m.prefs()), 1500);
}

TEST(LevelSelect, ANewPlayerSeesOnlyTheFirstLevelOpenWithNoStarsAndZeroTimes) {
    Menu m;
    EXPECT_FALSE(m.locked(0));
    EXPECT_TRUE(m.locked(1));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(m.best(i), "00:00");
        EXPECT_EQ(m.stars(i), "...");
    }
}

TEST(LevelSelect, LocksStarsAndBestTimesComeFromTheStore) {
    // Seconds lose their fraction, so 45.5 shows as 45 and 9.99 as 09, but a fractional minute is
    // kept and 2.5 shows as "02.5". Star counts outside 0 to 3, here 7 and -1, light no star at
    // all.
    struct Case { int star0, star1; float m0, s0, m1, s1; const char *stars0, *stars1, *best0, *best1; } cases[] = {
        {3, 2, 12, 45.5f, 2, 7.9f, "***", "**.", "12:45", "02:07"},
        {1, 0, 0, 9.99f, 10, 0, "*..", "...", "00:09", "10:00"},
        {7, -1, 2.5f, 30, 0, 0, "...", "...", "02.5:30", "00:00"}, // out-of-range stars: as the scene has them
    };
    for (const Case& c : cases) {
        Menu m([&](engine::Prefs& p) {
            keys::Star.at(0).write(p, c.star0);
            keys::Star.at(1).write(p, c.star1);
            keys::TruckMinutes.at(0).write(p, c.m0);
            keys::TruckSeconds.at(0).write(p, c.s0);
            keys::TruckMinutes.at(1).write(p, c.m1);
            keys::TruckSeconds.at(1).write(p, c.s1);
            // 3 is the value seeding leaves behind, so the store passes for one already seeded and
            // the count of 2 below is not reset to 1.
            keys::FirstRun.write(p, 3);
            // A count of 2 opens the indices 0 and 1, the two levels checked here.
            keys::TruckLevelNum.write(p, 2);
        });
        EXPECT_FALSE(m.locked(0));
        EXPECT_FALSE(m.locked(1));
        EXPECT_EQ(m.stars(0), c.stars0);
        EXPECT_EQ(m.stars(1), c.stars1);
        EXPECT_EQ(m.best(0), c.best0);
        EXPECT_EQ(m.best(1), c.best1);
    }
}

TEST(LevelSelect, AnUnlockedButtonLoadsTheGameSceneBehindTheLoadingScreen) {
    Menu m;
    auto& loader = m.get<kits::loading::LoadingScreen>("UI/Loader");
    EXPECT_EQ(kits::loading::LoadingScreen::instance.get(), &loader);
    m.click(m.button(1)); // locked: the index equals the unlocked count
    m.h.step(60);
    EXPECT_FALSE(m.shown("UI/Loader/Screen"));
    // An absent entry reads as 0, just like a stored level 0, so only has_key can show that the
    // locked button wrote nothing.
    EXPECT_FALSE(m.prefs().has_key("TruckLevelID"));
    m.click(m.button(0));
    EXPECT_EQ(keys::TruckLevelID.read(m.prefs()), 0);
    EXPECT_TRUE(m.prefs().has_key("TruckLevelID"));
    EXPECT_TRUE(m.shown("UI/Loader/Screen"));
    // 17 frames are about 0.28 s at 60 frames a second. The bar should be near its middle by then,
    // with the scene change not yet requested.
    m.h.step(17);
    EXPECT_GT(loader.progress(), 0.4f);
    EXPECT_LT(loader.progress(), 0.6f);
    EXPECT_EQ(m.get<engine::Image>("UI/Loader/Screen/Bar/Fill").size.x, loader.barWidth * loader.progress());
    EXPECT_EQ(m.text("UI/Loader/Screen/Percent"), std::to_string(static_cast<int>(loader.progress() * 100)) + "%");
    EXPECT_TRUE(m.h.engine().pending_load().empty());
    int frames = 17;
    // The limit of 60 frames ends the loop even if the load is never requested; the check on the
    // pending scene then fails instead of the test hanging.
    while (m.h.engine().pending_load().empty() && frames < 60) {
        m.h.step();
        ++frames;
    }
    EXPECT_EQ(m.h.engine().pending_load(), "oyun");
    // The frame stepped inside click is not in the count, and the two frames of tolerance leave
    // room for it.
    EXPECT_NEAR(frames / 60.0f, loader.minimumSeconds, 2.0f / 60.0f) << "once the bar is full";
    EXPECT_FALSE(loader.load("nowhere")) << "only listed scenes";
}

TEST(LevelSelect, SelectionBeyondTheUnlockedLevelsChangesNothing) {
    Menu m([](engine::Prefs& p) {
        keys::FirstRun.write(p, 3);
        keys::TruckLevelNum.write(p, 3);
        keys::TruckLevelID.write(p, 1);
    });
    auto& select = m.get<game::progress::LevelSelect>("UI/Levels");
    // Confirming writes the selection the component holds, not the one in the store, so the stored
    // 1 is replaced by 0.
    select.SelectLevelNow();
    EXPECT_EQ(keys::TruckLevelID.read(m.prefs()), 0) << "nothing accepted yet: 0";
    // With three levels unlocked the valid ids are 0 to 2. 3 is the first one refused, 5 lies
    // further out and -1 lies below the range.
    for (int id : {5, 3, -1}) {
        select.SelectLevel(id);
        EXPECT_EQ(keys::TruckLevelID.read(m.prefs()), 0) << id;
    }
    select.SelectLevel(2);
    // Putting the store back to 0 shows that the 2 read afterwards comes from the component's own
    // accepted selection.
    keys::TruckLevelID.write(m.prefs(), 0);
    select.SelectLevelNow();
    EXPECT_EQ(keys::TruckLevelID.read(m.prefs()), 2);
}

TEST(StatisticsPage, ShowsPassedUnlockedFailedExperienceAndMoney) {
    Menu m([](engine::Prefs& p) {
        keys::FirstRun.write(p, 3);
        keys::TotalPassed.write(p, 7);
        keys::TruckLevelNum.write(p, 5);
        keys::TotalFailed.write(p, 2);
        keys::LevelXP.write(p, 19);
        keys::Coins.write(p, 1234);
    });
    // The five values all differ, so a label filled from the wrong entry changes the joined
    // string.
    EXPECT_EQ(m.text("UI/Stats/Passed") + " " + m.text("UI/Stats/Unlocked") + " " + m.text("UI/Stats/Failed") + " " +
                  m.text("UI/Stats/XP") + " " + m.text("UI/Stats/Money"),
              "7 5 2 19 1234");
    // The page has to follow the store while it is open, not just when it starts.
    keys::TotalFailed.add(m.prefs(), 1);
    m.h.step();
    EXPECT_EQ(m.text("UI/Stats/Failed"), "3");
}

} // namespace
} // namespace progress_test
