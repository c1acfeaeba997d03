/*
 * Exercises the entry menu: scene buttons, panels, store pages, quitting, display settings,
 * statistics and the reset of stored data. Most tests open the real menu scene, tap through its
 * panels and read the outcome from the screen, the preferences, the log or the engine's pending
 * requests. Two use small scenes written as text, to get a load that fails and a start outside the
 * menu. A panel has to be opened before the buttons inside it can be tapped, and a requested scene
 * takes over only in later frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MenuRig.h"
#include "engine/render/RenderSettings.h"

namespace {

// Matches a whole log line exactly; a line that merely contains the text does not count.
bool logged(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Each scene button: what it opens, through MainMenu.LoadLevel behind the loading screen.
TEST(giris, SceneButtonsLoadTheirScenesBehindTheLoadingScreen) {
    // The first button opens the panel that holds the second, so the order of the two taps
    // matters.
    struct Case { const char* first; const char* button; const char* scene; } cases[] = {
        {"UI/Machines", "UI/MachinesPanel/Loader", "loader_yard"},
        {"UI/Machines", "UI/MachinesPanel/Telescope", "telescope_yard"},
        {"UI/Machines", "UI/MachinesPanel/Dump", "dump_yard"},
    };
    for (const Case& c : cases) {
        menu_rig::Rig r;
        ASSERT_TRUE(r.open("giris")) << r.h.load_error();
        EXPECT_FALSE(r.on_screen("UI/Loading"));
        ASSERT_TRUE(r.tap(c.first));
        ASSERT_TRUE(r.tap(c.button)) << c.button << " is not on screen";
        EXPECT_TRUE(r.on_screen("UI/Loading")) << c.button;
        // Checked before any further step of the test, while the request is still waiting to be
        // carried out.
        EXPECT_EQ(r.h.engine().pending_load(), std::string(c.scene)) << c.button;
    }
}

// The button asks for a scene that does not exist. The loading screen comes up with the request,
// and once the load has failed the menu must still be the current scene with that screen hidden
// again.
TEST(MainMenu, ASceneThatCannotLoadLeavesTheMenuWithoutTheLoadingScreen) {
    menu_rig::Rig r;
    ASSERT_TRUE(r.h.load_text(R"({"name": "menu", "objects": [
        {"name": "Menu", "components": [{"type": "MainMenu", "Loading": "@Loading"}]},
        {"name": "Loading", "active": false},
        {"name": "Go", "prefab": "ui_button", "position": [200, 200, 0],
         "overrides": {".": {"components": {"Button": {"onClick": {"call": "@Menu:MainMenu.LoadLevel", "arg": "no_such_yard"}}}}}}]})"));
    r.h.step();
    ASSERT_TRUE(r.tap("Go"));
    EXPECT_TRUE(r.on_screen("Loading"));
    // The failure shows only when the engine handles the request, so the screen is checked both
    // before and after these frames.
    r.h.step(2);
    EXPECT_EQ(r.h.scene().name(), "menu");
    EXPECT_FALSE(r.on_screen("Loading")) << "not stuck behind the loading screen";
}

TEST(giris, PanelButtonsOpenOnePanelAtATime) {
    menu_rig::Rig r;
    ASSERT_TRUE(r.open("giris")) << r.h.load_error();
    struct Case { const char* button; const char* panel; } cases[] = {
        {"UI/Play", "UI/Levels"}, {"UI/Settings", "UI/SettingsPanel"}, {"UI/Profile", "UI/ProfilePanel"},
        {"UI/Statistics", "UI/StatisticsPanel"}, {"UI/Machines", "UI/MachinesPanel"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(r.tap(c.button)) << c.button;
        // Compares pointers, not characters. Both come from the same table and each panel appears
        // there once, so they are equal just for the row's own panel; a panel listed twice would
        // need a string comparison.
        for (const Case& other : cases) EXPECT_EQ(r.on_screen(other.panel), other.panel == c.panel) << c.button;
        ASSERT_TRUE(r.tap(std::string(c.panel) + "/Close"));
        EXPECT_FALSE(r.on_screen(c.panel));
    }
}

TEST(giris, StoreButtonsOpenTheConfiguredPagesAndQuitQuits) {
    menu_rig::Rig r;
    ASSERT_TRUE(r.open("giris")) << r.h.load_error();
    // Clears what loading logged, so the lines taken below come from the two taps.
    engine::Log::take();
    ASSERT_TRUE(r.tap("UI/Rate"));
    ASSERT_TRUE(r.tap("UI/More"));
    const auto lines = engine::Log::take();
    EXPECT_TRUE(logged(lines, "open URL: https://boomyard.example/store/boomyard"));
    EXPECT_TRUE(logged(lines, "open URL: https://boomyard.example/store/publisher"));
    // Shows that the store buttons did not request the quit, so the request below can only come
    // from the Quit tap.
    EXPECT_FALSE(r.h.engine().quit_requested());
    ASSERT_TRUE(r.tap("UI/Quit"));
    EXPECT_TRUE(r.h.engine().quit_requested());
}

TEST(giris, QualityAndSkyButtonsApplyAtOnce) {
    menu_rig::Rig r;
    ASSERT_TRUE(r.open("giris")) << r.h.load_error();
    ASSERT_TRUE(r.tap("UI/Settings"));
    auto* look = r.h.scene().service<engine::RenderSettings>();
    // A copy of the whole store, compared at the end, catches a write under any key and not just
    // an expected one.
    const engine::PrefMap before = r.prefs().entries();
    // Each row asks for a different value from the one before, so from the second tap on a dead
    // button cannot pass.
    struct Case { const char* button; int quality; } quality[] = {{"Low", 0}, {"High", 2}, {"Medium", 1}};
    for (const Case& c : quality) {
        ASSERT_TRUE(r.tap(std::string("UI/SettingsPanel/") + c.button));
        EXPECT_EQ(look->graphics().quality(), c.quality) << c.button;
    }
    struct Sky { const char* button; engine::SkyLook look; } skies[] = {
        {"Clear", engine::SkyLook::Clear}, {"Overcast", engine::SkyLook::Overcast}, {"Sunset", engine::SkyLook::Sunset}};
    for (const Sky& c : skies) {
        ASSERT_TRUE(r.tap(std::string("UI/SettingsPanel/") + c.button));
        EXPECT_EQ(look->sky_look(), c.look) << c.button;
    }
    EXPECT_EQ(r.prefs().entries(), before) << "neither is stored";
}

// The first start seeds the store, and the statistics page shows the counters as they stand.
TEST(giris, FirstStartSeedsAndStatisticsShowTheCounters) {
    menu_rig::Rig r;
    ASSERT_TRUE(r.open("giris")) << r.h.load_error();
    EXPECT_EQ(r.prefs().get_int("TruckLevelNum"), 1);
    EXPECT_EQ(r.text("UI/Money/Amount"), "1,000 $");
    // The counters change after the menu has started, so the page must read them when it opens and
    // not show values from the start.
    r.prefs().set_int("TotalPassed", 4);
    r.prefs().set_int("TotalFailed", 2);
    ASSERT_TRUE(r.tap("UI/Statistics"));
    r.h.step();
    // Unlocked, XP and Money come from the seeded store. Money appears here as the plain number
    // 1000, while the menu's own balance reads 1,000 $.
    struct Case { const char* row; const char* value; } rows[] = {
        {"Passed", "4"}, {"Unlocked", "1"}, {"Failed", "2"}, {"XP", "1"}, {"Money", "1000"}};
    for (const Case& c : rows)
        EXPECT_EQ(r.text(std::string("UI/StatisticsPanel/Page/") + c.row + "/Value"), c.value) << c.row;
}

TEST(ayarlar, ResetAsksFirstKeepingDeletesNothingAndDeletingStartsTheMenuAfresh) {
    menu_rig::Rig r;
    ASSERT_TRUE(r.open("giris")) << r.h.load_error();
    // 4200 differs from the seeded 1000, so kept coins and freshly seeded coins cannot be mistaken
    // for each other.
    r.prefs().set_int("Coins", 4200);
    r.prefs().set_string("profilename", "Ayşe");
    // Counted after both writes, so the count covers the seeded entries as well as these.
    const std::size_t entries = r.prefs().entries().size();
    ASSERT_TRUE(r.tap("UI/Settings"));
    ASSERT_TRUE(r.tap("UI/SettingsPanel/Reset"));
    EXPECT_TRUE(r.on_screen("UI/SettingsPanel/ResetQuestion"));
    EXPECT_EQ(r.prefs().entries().size(), entries) << "the first tap only asks";
    ASSERT_TRUE(r.tap("UI/SettingsPanel/ResetQuestion/No"));
    EXPECT_FALSE(r.on_screen("UI/SettingsPanel/ResetQuestion"));
    EXPECT_EQ(r.prefs().get_int("Coins"), 4200);
    ASSERT_TRUE(r.tap("UI/SettingsPanel/Reset"));
    ASSERT_TRUE(r.tap("UI/SettingsPanel/ResetQuestion/Yes"));
    // Must be read before the next step: the store is empty only until the menu loads again and
    // seeds it.
    EXPECT_TRUE(r.prefs().entries().empty());
    EXPECT_FALSE(r.on_screen("UI/SettingsPanel/ResetQuestion"));
    r.h.step(2);
    EXPECT_EQ(r.h.scene().name(), "giris") << "the menu loads again";
    EXPECT_EQ(r.prefs().get_int("Coins"), 1000) << "and seeds the fresh store";
    EXPECT_EQ(r.prefs().get_int("TruckLevelNum"), 1);
    EXPECT_EQ(r.prefs().get_string("profilename"), "");
}

// The scene holds just the component and a button, so Retry has to work without anything from the
// menu. One frame after the tap is enough for the entry menu to replace it.
TEST(ayarlar, RetryLandsInTheEntryMenuFromAnyScene) {
    menu_rig::Rig r;
    ASSERT_TRUE(r.h.load_text(R"({"name": "elsewhere", "objects": [
        {"name": "S", "components": [{"type": "ayarlar"}]},
        {"name": "Back", "prefab": "ui_button", "position": [200, 200, 0],
         "overrides": {".": {"components": {"Button": {"onClick": "@S:ayarlar.Retry"}}}}}]})"));
    r.h.step();
    ASSERT_TRUE(r.tap("Back"));
    r.h.step();
    EXPECT_EQ(r.h.scene().name(), "giris");
}

} // namespace
