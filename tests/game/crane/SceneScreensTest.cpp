// The other scenes' screens as they open, at three window shapes (16:9, 16:10, 4:3): no two pieces
// of UI overlap (a piece may lie on its own panel), each lies inside the window, every text fits
// its box, and the machine the scene is played with is in view, clear of them all. The menu's
// pages are laid out the same way, and its banner fits every house advert it turns through.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/crane/ScreenLayout.h"

namespace {

TEST(SceneScreens, NothingOverlapsAndTheMachineIsInView) {
    const struct {
        const char* scene;
        const char* vehicle; // nullptr: a menu, with nothing to drive
    } cases[] = {
        {"cargo_yard", "Truck"}, {"drive_yard", "Truck"}, {"telescope_yard", "Telehandler"},
        {"loader_yard", "Loader"}, {"dump_yard", "DumpTruck"}, {"levels", nullptr},
    };
    for (const auto& c : cases) {
        testing_support::Harness h;
        h.register_game();
        ASSERT_TRUE(h.load(c.scene)) << h.load_error();
        h.step(5);
        screen_test::expect_texts_fit(h.scene(), std::string(c.scene) + ": ");
        for (glm::ivec2 window : screen_test::kWindows) {
            const std::string at = std::string(c.scene) + " at " + screen_test::window_name(window) + ": ";
            std::optional<engine::CanvasBox> vehicle;
            if (c.vehicle) vehicle = screen_test::in_picture(h.scene(), h.object(c.vehicle), window);
            screen_test::expect_laid_out(screen_test::shown_pieces(h.scene(), window), vehicle, window, at);
        }
    }
}

// The entry menu and each of its pages as its buttons open them, also in a small and a wide
// window: a page lies clear of the menu's own buttons and read-outs, or hides them under it.
TEST(SceneScreens, TheMenuAndEachOfItsPagesAreLaidOut) {
    const char* pages[][2] = {{"", ""}, {"UI/Play", ""}, {"UI/Machines", ""}, {"UI/Settings", ""},
                              {"UI/Settings", "UI/SettingsPanel/Controls"}, {"UI/Profile", ""}, {"UI/Statistics", ""}};
    for (const auto& page : pages) {
        testing_support::Harness h;
        h.register_game();
        ASSERT_TRUE(h.load("giris")) << h.load_error();
        h.step(2);
        for (const char* button : page)
            if (*button) h.click(button);
        h.step(2);
        const std::string name = std::string("giris, ") + (*page[1] ? page[1] : *page[0] ? page[0] : "home");
        screen_test::expect_texts_fit(h.scene(), name + ": ");
        for (glm::ivec2 window : {screen_test::kWindows[0], screen_test::kWindows[1], screen_test::kWindows[2],
                                  glm::ivec2{1024, 600}, glm::ivec2{1920, 1080}})
            screen_test::expect_laid_out(screen_test::shown_pieces(h.scene(), window), std::nullopt, window,
                                         name + " at " + screen_test::window_name(window) + ": ");
    }
}

TEST(SceneScreens, EveryHouseAdvertFitsTheMenusBanner) {
    testing_support::Harness h;
    h.register_game();
    ASSERT_TRUE(h.load("giris")) << h.load_error();
    h.step(150); // the banner's load comes back
    const std::string& text = h.object("Ads/Banner/Text").get_component<engine::Text>()->text;
    std::set<std::string> seen;
    for (int advert = 0; advert < 3; ++advert, h.step(6 * 60)) {
        ASSERT_TRUE(h.scene().find("Ads/Banner")) << "the banner is up";
        seen.insert(text);
        screen_test::expect_texts_fit(h.scene(), "giris with \"" + text + "\": ");
    }
    EXPECT_EQ(seen.size(), 3u) << "it turns through three";
}

} // namespace
