// The crane yard as a player meets it: the scene file with the carrier, its crane, the panel and the
// on-screen buttons, worked through the buttons and the keys the yard binds. Each case starts the
// way a player does: the carrier's engine button on the switchboard, then crane work on by key.
#include <gtest/gtest.h>

#include "common/Harness.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/UiCanvas.h"
#include "game/crane/CraneController.h"
#include "game/crane/InfoPanelCrane.h"
#include "register_all.h"

namespace {

using engine::KeyCode;
using engine::vec3;

constexpr const char* kCrane = "Carrier/Crane";

struct Yard {
    testing_support::Harness h;
    Yard() {
        register_all(h.engine());
        engine::AudioSettings sound;
        sound.headless = true;
        engine::register_audio(h.engine(), sound);
        EXPECT_TRUE(h.load("crane_yard")) << h.load_error();
        h.step();
        click("Switchboard/CarrierEngine");
        h.step(30); // the starter's half second, then the running sound
        h.tap(KeyCode::K);
        h.step(60); // the engine note settles on the crane-work idle
    }
    engine::SceneObject& object(const std::string& path) {
        engine::SceneObject* o = h.scene().find_any(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    engine::Node& node(const std::string& path) { return object(std::string(kCrane) + "/" + path).node(); }
    engine::RigidBody& hook() { return *object(std::string(kCrane) + "/Hook").get_component<engine::RigidBody>(); }
    game::crane::InfoPanelCrane& panel() { return *object("UI/CranePanel").get_component<game::crane::InfoPanelCrane>(); }
    float pitch() { return object("Carrier/EngineSound").get_component<engine::AudioSource>()->pitch; }
    /// The mouse goes down on the canvas button at `path` (at its centre) and stays there.
    void pointer_down(const std::string& path) {
        engine::vec2 at(object(path).node().position());
        h.scene().service<engine::UiCanvas>()->pointer_down_canvas(engine::UiCanvas::kMousePointer, at);
    }
    void pointer_up(const std::string& path) {
        engine::vec2 at(object(path).node().position());
        h.scene().service<engine::UiCanvas>()->pointer_up_canvas(engine::UiCanvas::kMousePointer, at);
    }
    /// Clicks the canvas button at `path`: down and up within one frame.
    void click(const std::string& path) {
        pointer_down(path);
        pointer_up(path);
        h.step();
    }
    /// A finger goes down on an on-screen crane button and stays there.
    void press(const std::string& button) { pointer_down("UI/CraneControls/" + button); }
    void lift(const std::string& button) { pointer_up("UI/CraneControls/" + button); }
    /// Holds an on-screen crane button for `frames` frames, then lets it go.
    void hold_button(const std::string& button, int frames) {
        press(button);
        h.step(frames);
        lift(button);
        h.step();
    }
    void hold_keys(std::initializer_list<KeyCode> keys, int frames) {
        for (KeyCode k : keys) h.hold(k);
        h.step(frames);
        for (KeyCode k : keys) h.release(k);
        h.step();
    }
    bool shown(const std::string& button) { return object("UI/CraneControls/" + button).active_self(); }
};

TEST(CraneYard, StartsPoweredWithTheHookStowedAndThePanelAtZero) {
    Yard y;
    EXPECT_TRUE(y.hook().is_kinematic());
    EXPECT_EQ(y.object(std::string(kCrane) + "/Hook").node().position(), y.node("HookRest").position());
    EXPECT_TRUE(y.panel().OnOffHoohIndicator_Bool);
    EXPECT_TRUE(y.shown("HookRelease"));
    EXPECT_FALSE(y.shown("HookStow"));
}

TEST(CraneYard, TheBoomButtonLiftsTheBoomAndTheEngineNoteRisesThenSinks) {
    Yard y;
    float idle = y.pitch();
    engine::Node& head = y.node("Turntable/BoomPivot/Boom/Section1/Section2/Section3/Section4/Head");
    float low = head.position().y;
    y.press("BoomUp");
    y.h.step(120);
    EXPECT_GT(y.pitch(), idle + 0.05f);
    y.lift("BoomUp");
    y.h.step(240);
    EXPECT_GT(head.position().y, low + 1.2f) << "two seconds at six degrees a second";
    EXPECT_LT(y.pitch(), idle + 0.02f) << "the carrier's controller pulls the note back";
}

TEST(CraneYard, OutriggersSetByTheirButtonsStandOnTheGround) {
    Yard y;
    y.hold_button("BeamsOut", 240);
    y.hold_button("LegsDown", 240);
    for (const char* corner : {"FL", "FR", "BL", "BR"}) {
        engine::Node& leg = y.node(std::string("Rack") + corner + "/Support" + corner);
        vec3 pad_bottom = leg.transform_point({0, -0.83f, 0});
        EXPECT_NEAR(pad_bottom.y, 0.0f, 0.1f) << corner;
        EXPECT_GT(std::abs(pad_bottom.x), 2.5f) << corner << " stands out beside the carrier";
    }
}

TEST(CraneYard, TheHookKeyReleasesTheRopeKeysLowerItAndTheKeyStowsItAgain) {
    Yard y;
    float rest = y.node("HookRest").position().y;
    y.h.tap(KeyCode::G);
    EXPECT_FALSE(y.hook().is_kinematic());
    y.h.step();
    EXPECT_TRUE(y.shown("HookStow"));
    y.hold_keys({KeyCode::LeftControl, KeyCode::U}, 60);
    y.h.step(120);
    EXPECT_LT(y.hook().node().position().y, rest - 1.0f);
    y.h.tap(KeyCode::G);
    EXPECT_TRUE(y.hook().is_kinematic());
    EXPECT_EQ(y.hook().node().position(), y.node("HookRest").position());
}

} // namespace
