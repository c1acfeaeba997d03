// The crane yard's screen at three window shapes (16:9, 16:10, 4:3): no two pieces of UI overlap,
// each lies inside the window, every text fits its box, and the vehicle the player controls is in
// view, clear of them all.
#include <gtest/gtest.h>

#include <string>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/crane/ScreenLayout.h"

namespace {

struct Screen {
    testing_support::Harness h;
    /// `crane_key`: the player's key for crane work on / off ("": the scenes' own).
    explicit Screen(const char* crane_key = "") {
        h.register_game();
        if (*crane_key) h.engine().controls().set_string("KeyController.onOffCrane", crane_key);
        EXPECT_TRUE(h.load("crane_yard")) << h.load_error();
        h.step();
    }
    engine::SceneObject& object(const std::string& path) { return h.object(path); }
    /// A click on the switchboard, then a second for the engine to start.
    void click(const std::string& path) {
        h.click(path);
        h.step(59);
    }
};

void expect_laid_out(Screen& s, const char* vehicle, const char* state) {
    screen_test::expect_texts_fit(s.h.scene(), std::string(state) + ": ");
    for (glm::ivec2 window : screen_test::kWindows) {
        const std::string at = std::string(state) + " at " + screen_test::window_name(window) + ": ";
        screen_test::expect_laid_out(screen_test::shown_pieces(s.h.scene(), window),
                                     screen_test::in_picture(s.h.scene(), s.object(vehicle), window), window, at);
    }
}

TEST(CraneYardScreen, NothingOverlapsAndTheCarrierIsInViewAtCraneWork) {
    Screen s;
    s.click("Switchboard/CarrierEngine");
    s.h.tap(engine::KeyCode::K);
    s.h.step(30);
    expect_laid_out(s, "Carrier", "crane work");
}

TEST(CraneYardScreen, NothingOverlapsAndTheTruckIsInViewWhileItRuns) {
    Screen s;
    s.click("Switchboard/TruckEngine");
    expect_laid_out(s, "Truck", "truck running");
}

// The hint line follows the player through the crane's steps, one at a time.
TEST(CraneYardScreen, TheHintLineNamesTheNextStep) {
    Screen s;
    auto hint = [&] { return s.object("UI/StepHint").get_component<engine::Text>()->text; };
    auto hold = [&](const std::string& button, int frames) {
        s.h.pointer_down("UI/CraneControls/" + button);
        s.h.step(frames);
        s.h.pointer_up("UI/CraneControls/" + button);
        s.h.step();
    };
    EXPECT_EQ(hint(), "Press CARRIER to start the crane carrier, or TRUCK to drive the truck");
    s.click("Switchboard/TruckEngine");
    EXPECT_EQ(hint(), "Drive with W A S D; back up to the trailer and press J to couple");
    s.click("Switchboard/TruckEngine");
    s.click("Switchboard/CarrierEngine");
    EXPECT_EQ(hint(), "Drive to the site, then press K or CRANE ON for crane work");
    s.h.tap(engine::KeyCode::K);
    s.h.step();
    EXPECT_EQ(hint(), "Set the outriggers: hold BEAMS OUT, then LEGS DOWN");
    hold("BeamsOut", 240);
    hold("LegsDown", 300);
    EXPECT_EQ(hint(), "Release the hook with G or RELEASE");
    hold("SlewRight", 60);
    EXPECT_EQ(hint(), "Lower, retract and slew the boom back over the hook to release it");
    hold("SlewLeft", 60);
    s.h.tap(engine::KeyCode::G);
    s.h.step();
    EXPECT_EQ(hint(), "Slew Z/X, boom I/M, telescope and rope on the panel; G stows at 0 0 0");
}

// The hint names the key the player bound, which is the key that works.
TEST(CraneYardScreen, TheHintLineNamesThePlayersKeys) {
    Screen s("P");
    s.click("Switchboard/CarrierEngine");
    EXPECT_EQ(s.object("UI/StepHint").get_component<engine::Text>()->text,
              "Drive to the site, then press P or CRANE ON for crane work");
    s.h.tap(engine::KeyCode::P);
    s.h.step();
    EXPECT_EQ(s.object("UI/StepHint").get_component<engine::Text>()->text, "Set the outriggers: hold BEAMS OUT, then LEGS DOWN");
}

} // namespace
