// The pause menu as a player meets it in the crane yard: Esc stops the game under a menu whose
// buttons resume, retry, open the settings and leave; nothing in the scene moves while it shows.
#include <gtest/gtest.h>

#include "common/Harness.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"

namespace {

using engine::KeyCode;

// Each test builds its own Yard, so it starts from a freshly loaded crane yard after a click on
// the truck's engine switch. A failed load is recorded by EXPECT and the constructor goes on,
// since gtest's fatal ASSERT macros cannot be used in a constructor.
struct Yard {
    testing_support::Harness h;
    Yard() {
        h.register_game();
        EXPECT_TRUE(h.load("crane_yard")) << h.load_error();
        h.step();
        click("Switchboard/TruckEngine");
        h.step(40);
    }
    engine::SceneObject& object(const std::string& path) { return h.object(path); }
    void click(const std::string& path) { h.click(path); }
    bool menu_shown() { return object("PauseMenu/Menu").active_self(); }
    // Reads the panel's own flag and not its parents', so it does not tell whether the menu around
    // the panel is showing; the tests ask menu_shown() for that.
    bool settings_shown() { return object("PauseMenu/Menu/SettingsPanel").active_self(); }
    // Returned by value, so a position kept in a variable stays put while the truck moves on, as
    // the comparisons with `stopped` need.
    engine::vec3 truck() { return object("Truck").node().position(); }
};

TEST(PauseMenu, EscStopsTheGameUnderTheMenuAndResumeCarriesOn) {
    Yard y;
    // W stays held to the end of the test: it is the throttle that must do nothing during the
    // pause and must drive the truck again after Resume.
    y.h.hold(KeyCode::W);
    y.h.step(30);
    y.h.tap(KeyCode::Escape);
    EXPECT_TRUE(y.menu_shown());
    EXPECT_TRUE(y.h.engine().paused());
    engine::vec3 stopped = y.truck();
    double clock = y.h.engine().time().now;
    y.click("Switchboard/TruckEngine"); // under the menu's shade: the button is not reached
    y.h.step(120);
    EXPECT_EQ(y.truck(), stopped) << "nothing moves with the throttle held";
    // Compared without a tolerance: over the 120 paused steps the game clock may not advance by
    // even one frame.
    EXPECT_EQ(y.h.engine().time().now, clock);
    y.click("PauseMenu/Menu/Resume");
    EXPECT_FALSE(y.menu_shown());
    y.h.step(30);
    EXPECT_GT(glm::length(y.truck() - stopped), 0.2f) << "the truck's engine still runs and it drives on";
}

TEST(PauseMenu, EscClosesTheSettingsFirstThenResumes) {
    Yard y;
    y.h.tap(KeyCode::Escape);
    y.click("PauseMenu/Menu/Settings");
    EXPECT_TRUE(y.settings_shown());
    y.h.tap(KeyCode::Escape);
    EXPECT_FALSE(y.settings_shown());
    // Checked as well because an Esc that closed both levels at once would also pass the line
    // above.
    EXPECT_TRUE(y.menu_shown());
    y.h.step();
    y.h.tap(KeyCode::Escape);
    EXPECT_FALSE(y.menu_shown());
    EXPECT_FALSE(y.h.engine().paused());
}

// The sound switch is the main menu's mute: stored, kept across scenes and runs, and the
// player's volume is left as it was set.
TEST(PauseMenu, TheSettingsSetTheQualityAndTheSound) {
    Yard y;
    // A volume that is neither silence nor full, so the last checks can tell a separate mute from
    // one that overwrites the volume with 0 or puts it back to 1.
    y.h.engine().prefs().set_float("SoundVolume", 0.5f);
    y.h.tap(KeyCode::Escape);
    y.click("PauseMenu/Menu/Settings");
    struct Case { const char* button; int quality; const char* text; };
    // Medium and High are each clicked while another level is set, so a button that did nothing
    // would leave the previous number and fail: after Low the quality is 0, and Medium must make
    // it 1.
    for (Case c : {Case{"Low", 0, "Quality: Low"}, Case{"Medium", 1, "Quality: Medium"}, Case{"High", 2, "Quality: High"}}) {
        y.click(std::string("PauseMenu/Menu/SettingsPanel/") + c.button);
        EXPECT_EQ(y.h.scene().service<engine::RenderSettings>()->graphics().quality(), c.quality);
        EXPECT_EQ(y.object("PauseMenu/Menu/SettingsPanel/Quality").get_component<engine::Text>()->text, c.text);
    }
    y.click("PauseMenu/Menu/SettingsPanel/SoundOff");
    EXPECT_EQ(y.object("PauseMenu/Menu/SettingsPanel/Sound").get_component<engine::Text>()->text, "Sound: Off");
    y.click("PauseMenu/Menu/SettingsPanel/Back");
    y.click("PauseMenu/Menu/Resume");
    y.h.step(40);
    auto* engine_sound = y.object("Truck/EngineSound").get_component<engine::AudioSource>();
    // Muting silences the source without stopping it: it is still playing while its gain is 0.
    EXPECT_TRUE(engine_sound->is_playing());
    EXPECT_FLOAT_EQ(engine_sound->state().gain, 0.0f) << "silent with the sound off";
    EXPECT_EQ(y.h.engine().prefs().get_int("SoundMuted"), 1);
    y.h.tap(KeyCode::Escape);
    y.click("PauseMenu/Menu/Retry");
    y.h.step();
    EXPECT_TRUE(y.h.scene().service<engine::AudioService>()->device().muted()) << "still off in the next scene";
    // Retry loaded the scene anew, so the truck's engine has to be started again before its sound
    // can show a gain.
    y.click("Switchboard/TruckEngine");
    y.h.step(40);
    // Looked up again because the earlier pointer belongs to the truck of the scene that Retry
    // replaced.
    engine_sound = y.object("Truck/EngineSound").get_component<engine::AudioSource>();
    y.h.tap(KeyCode::Escape);
    y.click("PauseMenu/Menu/Settings");
    y.click("PauseMenu/Menu/SettingsPanel/SoundOn");
    y.click("PauseMenu/Menu/SettingsPanel/Back");
    y.click("PauseMenu/Menu/Resume");
    y.h.step(2);
    EXPECT_GT(engine_sound->state().gain, 0.0f);
    EXPECT_FLOAT_EQ(y.h.scene().service<engine::AudioService>()->device().master_volume(), 0.5f);
    EXPECT_EQ(y.h.engine().prefs().get_int("SoundMuted"), 0);
}

// Start pauses; the D-pad walks the buttons under the highlight, A clicks, B closes the
// settings and then resumes, as Esc does.
TEST(PauseMenu, ThePadWorksTheMenu) {
    Yard y;
    y.h.tap(KeyCode::PadStart);
    y.h.step();
    EXPECT_TRUE(y.menu_shown());
    EXPECT_TRUE(y.h.engine().paused());
    // Three presses and not two, because the first one just puts the highlight on Resume; the
    // second moves it to Retry and the third to Settings.
    for (int i = 0; i < 3; ++i) { // Resume, Retry, Settings
        y.h.tap(KeyCode::PadDown);
        y.h.step();
    }
    EXPECT_EQ(y.object("PauseMenu/Menu/PadFocus").node().position(), y.object("PauseMenu/Menu/Settings").node().position());
    y.h.tap(KeyCode::PadA);
    y.h.step();
    EXPECT_TRUE(y.settings_shown());
    y.h.tap(KeyCode::PadB);
    y.h.step();
    EXPECT_FALSE(y.settings_shown());
    EXPECT_TRUE(y.menu_shown());
    y.h.tap(KeyCode::PadB);
    y.h.step();
    EXPECT_FALSE(y.menu_shown());
    EXPECT_FALSE(y.h.engine().paused());
}

TEST(PauseMenu, RetryStartsTheSceneAgain) {
    Yard y;
    y.h.hold(KeyCode::W);
    y.h.step(60);
    // Let go before Retry, so that no held throttle acts on the truck of the fresh scene, whose
    // starting place is checked below.
    y.h.release(KeyCode::W);
    y.h.tap(KeyCode::Escape);
    y.click("PauseMenu/Menu/Retry");
    y.h.step();
    EXPECT_FALSE(y.h.engine().paused());
    EXPECT_FALSE(y.menu_shown());
    EXPECT_NEAR(y.truck().x, -15.0f, 0.05f) << "back where the scene puts it";
}

TEST(PauseMenu, MainMenuLoadsTheMenuSceneOrLeavesThePlayerInTheMenu) {
    Yard y;
    y.h.tap(KeyCode::Escape);
    y.click("PauseMenu/Menu/MainMenu");
    y.h.step();
    // Both outcomes are accepted. After a successful load the yard is gone, so the test must end
    // before the checks below look for its pause menu; after a failed one the yard has to be
    // intact, with the error kept.
    if (y.h.scene().name() == "giris") return; // the main menu scene is there and loaded
    EXPECT_NE(y.h.engine().last_load_error(), "");
    EXPECT_TRUE(y.menu_shown()) << "a main menu that cannot load leaves the player here, paused";
    EXPECT_TRUE(y.h.engine().paused());
}

} // namespace
