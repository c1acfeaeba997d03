// The help overlay, as a player meets it in a level and in a machine yard: F1 or the ? shows it
// and the game waits under it; F1, Esc or the ? again hides it and the game goes on. Under the
// pause menu F1 shows nothing, so Resume still finds the game where it left it.
#include <gtest/gtest.h>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::KeyCode;

struct Scene {
    const char* name;
    int level;          // the game scene's level, -1 for a yard
    const char* help;   // the help overlay
    const char* button; // the ? button
    const char* menu;   // the pause menu
};

const Scene kScenes[] = {{"oyun", 2, "Level03/Info/Help", "HUD/HelpButton", "HUD/PauseMenu/Menu"},
                         {"loader_yard", -1, "Info/Help", "HelpButton", "PauseMenu/Menu"}};

struct Play {
    testing_support::Harness h;
    explicit Play(const Scene& s) {
        h.register_game();
        if (s.level >= 0) h.engine().prefs().set_int("TruckLevelID", s.level);
        EXPECT_TRUE(h.load(s.name)) << h.load_error();
        h.step(3);
    }
    bool paused() { return h.engine().paused(); }
};

TEST(HelpOverlay, ShowsWithTheGameWaitingAndGoesWithF1EscOrTheButton) {
    for (const Scene& s : kScenes) {
        for (const char* closer : {"F1", "Escape", "button"}) {
            SCOPED_TRACE(std::string(s.name) + ", closed with " + closer);
            Play p(s);
            const engine::SceneObject& help = p.h.object(s.help);
            ASSERT_FALSE(help.active());
            p.h.tap(KeyCode::F1);
            p.h.step();
            ASSERT_TRUE(help.active());
            EXPECT_TRUE(p.paused());
            const double clock = p.h.engine().time().now;
            p.h.step(30);
            EXPECT_EQ(p.h.engine().time().now, clock) << "the game waits";
            if (closer == std::string("button")) p.h.click(s.button);
            else p.h.tap(closer == std::string("F1") ? KeyCode::F1 : KeyCode::Escape);
            p.h.step();
            EXPECT_FALSE(help.active());
            EXPECT_FALSE(p.paused());
            EXPECT_FALSE(p.h.object(s.menu).active_self()) << "Esc closed the help, not opened the menu";
            p.h.click(s.button);
            EXPECT_TRUE(help.active()) << "the ? shows it too";
            EXPECT_TRUE(p.paused());
        }
    }
}

TEST(HelpOverlay, F1ShowsNothingUnderThePauseMenu) {
    Play p(kScenes[1]);
    p.h.tap(KeyCode::Escape);
    p.h.step();
    p.h.tap(KeyCode::F1);
    p.h.step();
    EXPECT_FALSE(p.h.object("Info/Help").active());
    EXPECT_TRUE(p.paused());
    EXPECT_TRUE(p.h.object(kScenes[1].menu).active_self());
}

} // namespace
