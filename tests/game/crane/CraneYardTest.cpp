// The crane yard as a player meets it: the scene file with the carrier, its crane, the panel and the
// on-screen buttons, worked through the buttons and the keys the yard binds. Each case starts the
// way a player does: the carrier's engine button on the switchboard, then crane work on by key.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/Harness.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/crane/CraneController.h"
#include "game/crane/InfoPanelCrane.h"

namespace {

using engine::KeyCode;
using engine::vec3;

constexpr const char* kCrane = "Carrier/Crane";

struct Yard {
    testing_support::Harness h;
    Yard() {
        h.register_game();
        EXPECT_TRUE(h.load("crane_yard")) << h.load_error();
        h.step();
        click("Switchboard/CarrierEngine");
        h.step(30); // the starter's half second, then the running sound
        h.tap(KeyCode::K);
        h.step(60); // the engine note settles on the crane-work idle
    }
    engine::SceneObject& object(const std::string& path) { return h.object(path); }
    engine::Node& node(const std::string& path) { return object(std::string(kCrane) + "/" + path).node(); }
    engine::RigidBody& hook() { return *object(std::string(kCrane) + "/Hook").get_component<engine::RigidBody>(); }
    game::crane::InfoPanelCrane& panel() { return *object("UI/CranePanel").get_component<game::crane::InfoPanelCrane>(); }
    float pitch() { return object("Carrier/EngineSound").get_component<engine::AudioSource>()->pitch; }
    void pointer_down(const std::string& path) { h.pointer_down(path); }
    void pointer_up(const std::string& path) { h.pointer_up(path); }
    void click(const std::string& path) { h.click(path); }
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
    EXPECT_GT(head.position().y, low + 0.6f) << "two seconds at three degrees a second";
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

// Held from the stowed pose, each motion's panel marker reaches the end of its range in the frame
// in which the boom reaches the end of its travel, and its counter counts the frames out; held
// back again, the counter returns to "0" with the boom at rest, so the hook key can stow.
TEST(CraneYard, ThePanelReadOutsFollowTheBoomOutAndBack) {
    using Panel = game::crane::InfoPanelCrane;
    struct Case {
        const char* out;
        const char* back;
        std::function<bool(Yard&)> boom_at_end;
        float Panel::*marker;
        float end;
        const char* counter;
    };
    const Case cases[] = {
        {"TelescopeOut", "TelescopeIn",
         [](Yard& y) { return y.node("Turntable/BoomPivot/Boom/Section1").local_position().z >= 5.9999f; }, &Panel::arrowPos1,
         208.3227f, "UI/CranePanel/TelescopeValue"},
        {"BoomUp", "BoomDown", [](Yard& y) { return engine::to_euler(y.node("Turntable/BoomPivot/Boom").local_rotation()).x <= 288.001f; },
         &Panel::arrowPos2, 87.3f, "UI/CranePanel/LuffValue"},
    };
    for (const Case& c : cases) {
        Yard y;
        y.press(c.out);
        int boom = -1, marker = -1;
        for (int frame = 1; frame <= 60 * 40 && (boom < 0 || marker < 0); ++frame) {
            y.h.step();
            if (boom < 0 && c.boom_at_end(y)) boom = frame;
            if (marker < 0 && y.panel().*c.marker >= c.end - 1e-3f) marker = frame;
        }
        y.lift(c.out);
        y.h.step();
        EXPECT_GT(boom, 0) << c.out;
        EXPECT_NEAR(marker, boom, 1) << c.out;
        EXPECT_NEAR(std::stoi(y.object(c.counter).get_component<engine::Text>()->text), boom, 1) << c.out << ": a frame each";
        y.hold_button(c.back, boom + 30); // past the rest: the counter stops at 0
        EXPECT_EQ(y.object(c.counter).get_component<engine::Text>()->text, "0") << c.back;
        EXPECT_TRUE(y.panel().OnOffHoohIndicator_Bool) << c.back;
    }
}

// The rope can only take the hook where it hangs from the boom head onto it: with the boom at
// rest. Slewed, raised or extended, neither the hook key nor the release button lets it go.
TEST(CraneYard, TheHookIsReleasedOnlyUnderTheBoomHead) {
    struct Case { const char* motion; int frames; };
    for (Case c : {Case{"", 0}, Case{"SlewRight", 120}, Case{"BoomUp", 480}, Case{"TelescopeOut", 120}}) {
        for (bool by_key : {true, false}) {
            Yard y;
            if (c.frames) y.hold_button(c.motion, c.frames);
            bool at_rest = c.frames == 0;
            y.h.step();
            auto* release = y.object("UI/CraneControls/HookRelease").get_component<engine::Button>();
            EXPECT_EQ(release->interactable, at_rest) << c.motion;
            if (by_key) y.h.tap(KeyCode::G);
            else y.click("UI/CraneControls/HookRelease");
            EXPECT_EQ(y.hook().is_kinematic(), !at_rest) << c.motion << (by_key ? " by key" : " by button");
        }
    }
}

// The hydraulics are heard while a part of the crane moves, not while a button is held against
// an end stop; the carrier's engine is louder working the crane than idling.
TEST(CraneYard, TheHydraulicsSoundWhileAPartMovesAndTheEngineGrowsLouderUnderLoad) {
    Yard y;
    auto* hydraulics = y.object(std::string(kCrane) + "/Turntable/Hydraulics").get_component<engine::AudioSource>();
    auto* engine_sound = y.object("Carrier/EngineSound").get_component<engine::AudioSource>();
    float idle = engine_sound->volume;
    y.hold_button("LegsUp", 60); // the legs are up already: nothing moves
    EXPECT_FALSE(hydraulics->is_playing());
    y.press("BoomUp");
    y.h.step(60);
    EXPECT_TRUE(hydraulics->is_playing());
    EXPECT_GT(hydraulics->volume, 0.5f);
    EXPECT_GT(engine_sound->volume, idle + 0.1f);
    y.lift("BoomUp");
    y.h.step(120);
    EXPECT_FALSE(hydraulics->is_playing());
    y.h.step(240);
    EXPECT_LE(engine_sound->volume, idle + 0.01f) << "back to the idle level";
}

// The outriggers take the carrier's weight: set, they lift it off its suspension, and a heavy load
// slewed out to the side on the telescoped boom and lifted there leans it far less than on its
// tyres alone; on them it stands where it was set, however the load swings. The load hangs from
// the hook by a joint, as slung cargo does.
TEST(CraneYard, TheOutriggersLiftTheCarrierAndHoldItStillAndLevelUnderASideLoad) {
    struct Case { bool outriggers; float min_rise, max_rise, min_lean, max_lean, max_creep, max_turn; };
    for (Case c : {Case{false, -0.02f, 0.02f, 2.0f, 10.0f, 0.1f, 1.0f}, Case{true, 0.2f, 0.4f, 0.0f, 0.5f, 0.03f, 0.1f}}) {
        Yard y;
        engine::Node& carrier = y.object("Carrier").node();
        float ground = carrier.position().y;
        if (c.outriggers) {
            y.hold_button("BeamsOut", 240);
            y.hold_button("LegsDown", 300);
        }
        float rise = carrier.position().y - ground;
        EXPECT_GE(rise, c.min_rise) << c.outriggers;
        EXPECT_LE(rise, c.max_rise) << c.outriggers;
        vec3 set = carrier.position();
        vec3 heading = carrier.forward();
        y.h.tap(KeyCode::G);
        y.hold_button("TelescopeOut", 240);
        engine::SceneObject& load = y.h.scene().create_object("Load");
        load.node().set_position(y.hook().node().position() - vec3(0, 1, 0));
        load.add_component<engine::RigidBody>().set_mass(2000);
        load.add_component<engine::FixedJoint>().connected_body = &y.hook();
        y.hold_button("SlewRight", 540); // 90 degrees: the load out over the carrier's side
        y.hold_button("BoomUp", 240);
        y.h.step(180);
        float lean = glm::degrees(std::acos(engine::clamp(carrier.up().y, -1.0f, 1.0f)));
        EXPECT_GE(lean, c.min_lean) << c.outriggers;
        EXPECT_LE(lean, c.max_lean) << c.outriggers;
        vec3 moved = carrier.position() - set;
        float creep = std::hypot(moved.x, moved.z);
        float turn = glm::degrees(std::acos(engine::clamp(glm::dot(carrier.forward(), heading), -1.0f, 1.0f)));
        EXPECT_LE(creep, c.max_creep) << c.outriggers << " metres";
        EXPECT_LE(turn, c.max_turn) << c.outriggers << " degrees";
    }
}

} // namespace

