// The game scene's screen on every level, at three window shapes (16:9, 16:10, 4:3): at the start
// and again with what the level shows once work is under way, no two pieces of UI overlap (a
// piece may lie on its own panel), each lies inside the window, every text fits its box, and the
// vehicle the player starts with is in view, clear of them all. Each crane level's hint line names
// its first step and follows the player on; every level's help fits its overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/Harness.h"
#include "game/crane/ScreenLayout.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cargo/Props.h"
#include "game/progress/FuelStation.h"
#include "game/progress/ParkingManager.h"
#include "game/progress/PrefKeys.h"

namespace {

constexpr int kLevels = 15;

struct Level {
    testing_support::Harness h;
    std::string root; ///< "Level07"
    explicit Level(int index) : root(index < 9 ? "Level0" + std::to_string(index + 1) : "Level" + std::to_string(index + 1)) {
        h.register_game();
        game::progress::keys::TruckLevelID.write(h.engine().prefs(), index);
        EXPECT_TRUE(h.load("oyun")) << h.load_error();
        h.step(5);
    }
    engine::SceneObject* find(const std::string& path) {
        for (const auto& o : h.scene().objects())
            if (o->path() == root + "/" + path) return o.get();
        return nullptr;
    }
    /// The truck where the level has one (it is what the player drives first), else the carrier.
    const engine::SceneObject& vehicle() {
        engine::SceneObject* v = find("Truck");
        return v ? *v : h.object(root + "/Carrier");
    }
    /// What shows while the level is played: the carrier running at crane work, a load's sling
    /// button and the hook's sign (as when the hook reaches it; the loads share one place), the
    /// fuel station's menu and panels and the parking count (as in the bay).
    void at_work() {
        if (find("Carrier")) {
            h.click(root + "/Switchboard/CarrierEngine");
            h.step(59);
            h.tap(engine::KeyCode::K);
            h.step(30);
        }
        for (const auto* props : h.scene().components_of<game::cargo::Props>())
            if (props->butonac && props->imageHook) {
                props->butonac->set_active(true);
                props->imageHook->set_enabled(true);
                break;
            }
        for (const auto* station : h.scene().components_of<game::progress::FuelStation>())
            for (const auto& panel : {station->fuelmenu, station->bakiye, station->bitti})
                if (panel) panel->set_active(true);
        for (const auto* manager : h.scene().components_of<game::progress::ParkingManager>())
            if (manager->ParkRenderer && manager->TimerCountMen) manager->TimerCountMen->set_active(true);
        h.step();
    }
    void expect_laid_out(const std::string& state, bool vehicle_clear = true) {
        screen_test::expect_texts_fit(h.scene(), root + " " + state + ": ");
        for (glm::ivec2 window : screen_test::kWindows) {
            const std::string at = root + " " + state + " at " + screen_test::window_name(window) + ": ";
            std::optional<engine::CanvasBox> car;
            if (vehicle_clear) car = screen_test::in_picture(h.scene(), vehicle(), window);
            screen_test::expect_laid_out(screen_test::shown_pieces(h.scene(), window), car, window, at);
        }
    }
    /// The hint line's text; "" in a level without one.
    std::string hint() {
        const engine::SceneObject* line = find("UI/StepHint");
        return line ? line->get_component<engine::Text>()->text : "";
    }
    /// F1 shows the level's help over the screen: every line of it fits, with the keys named, and
    /// again with the pad's controls named once the pad is in use.
    void expect_help_fits() {
        h.tap(engine::KeyCode::F1);
        h.step();
        ASSERT_TRUE(h.object(root + "/Info/Help").active()) << root;
        const std::string& body = h.object(root + "/Info/Help/Body").get_component<engine::Text>()->text;
        const std::string with_keys = body;
        for (const char* device : {"keys", "pad"}) {
            screen_test::expect_texts_fit(h.scene(), root + " help with the " + device + ": ");
            EXPECT_EQ(body.find('{'), std::string::npos) << root << ": " << body;
            h.tap(engine::KeyCode::PadBack); // the camera button: the pad is in use
            h.step();
        }
        EXPECT_NE(body, with_keys) << root << ": the pad's help names the pad's controls";
    }

    /// What the hint line says first: a crane level's carrier has to be started and driven to the
    /// site, except in level 11, whose truck couples the late trailer first.
    std::string first_hint() {
        if (root == "Level11") return "Back the truck under the trailer with S; it couples when they meet";
        return find("Carrier") ? "Press CARRIER to start the crane carrier, then drive it to the site" : "";
    }
};

TEST(GameSceneScreen, EveryLevelIsLaidOutSaysWhatToDoFirstAndHasHelpThatFits) {
    for (int index = 0; index < kLevels; ++index) {
        Level level(index);
        level.expect_laid_out("at the start");
        EXPECT_EQ(level.hint(), level.first_hint()) << level.root;
        level.at_work();
        level.expect_laid_out("at work", false);
        level.expect_help_fits();
    }
}

// The finish panel and the banner that comes on over it at the top stay clear of the lines and
// read-outs that still show: the elapsed time, the money, the collisions, the objective and the
// crane's hint line.
TEST(GameSceneScreen, TheFinishPanelAndItsBannerLeaveTheReadOutsClear) {
    for (int index : {0, 2}) {
        Level level(index);
        level.h.object(level.root + "/Manager").get_component<game::progress::ParkingManager>()->finishx();
        for (int frame = 0; frame < 300 && !level.h.scene().find("HUD/Ads/Banner"); ++frame) level.h.step();
        ASSERT_TRUE(level.h.scene().find("HUD/Ads/Banner")) << level.root;
        const std::string shown[] = {"HUD/ElapsedTime", "HUD/Money", "HUD/Collisions", level.root + "/Info/Objective",
                                     level.root + "/UI/StepHint"};
        for (glm::ivec2 window : screen_test::kWindows) {
            const auto pieces = screen_test::shown_pieces(level.h.scene(), window);
            for (const char* cover : {"HUD/Ads/Banner", "HUD/FinishPanel"}) {
                const auto over = std::find_if(pieces.begin(), pieces.end(), [&](const auto& p) { return p.path == cover; });
                ASSERT_NE(over, pieces.end()) << cover;
                for (const std::string& line : shown)
                    for (const auto& p : pieces)
                        if (p.path.starts_with(line)) {
                            EXPECT_FALSE(p.box.overlaps(over->box))
                                << level.root << " at " << screen_test::window_name(window) << ": " << cover << " over " << p.path;
                        }
            }
        }
    }
}

// Level 11's carrier stands at the site: once the truck has backed under the late trailer and
// coupled, the hint moves on to the carrier and crane work, with no drive to the site; the truck's
// keys do not drive the started carrier away.
TEST(GameSceneScreen, LevelElevensHintMovesOnOnceTheTrailerIsCoupled) {
    Level level(10);
    const engine::SceneObject& bay = level.h.object(level.root + "/Trailer/LoadBay");
    level.h.hold(engine::KeyCode::S);
    for (int frame = 0; frame < 900 && !bay.active(); ++frame) level.h.step();
    level.h.release(engine::KeyCode::S);
    level.h.step(60);
    ASSERT_TRUE(bay.active()) << "the truck did not couple";
    EXPECT_EQ(level.hint(), "Press CARRIER to start the crane carrier");
    level.h.click(level.root + "/Switchboard/CarrierEngine");
    level.h.step(60);
    EXPECT_EQ(level.hint(), "Press K or CRANE ON for crane work");
    const engine::Node& carrier = level.h.object(level.root + "/Carrier").node();
    const engine::vec3 site = carrier.position();
    level.h.hold(engine::KeyCode::W);
    level.h.step(120);
    level.h.release(engine::KeyCode::W);
    EXPECT_LT(glm::length(carrier.position() - site), 0.2f) << "W drove the carrier off its site";
}

} // namespace
