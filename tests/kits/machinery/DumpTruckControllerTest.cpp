// The dump bed on its controller: the movement input placing the bed between its poses, the
// tailgate following, the hold-to-move buttons (5 s from lowered to tilted, both cancelling, the log
// line once a frame), and the driver's keys with the lever and the pump.
#include "kits/machinery/DumpTruckController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/Harness.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "kits/machinery/MechanicalPart.h"

namespace {

using engine::KeyCode;
using kits::machinery::DumpTruckController;
using kits::machinery::MechanicalPart;

// The lever starts at movement 0.5, halfway between -20 and 20 degrees, so a pull either way would
// show. The gate is a child of the bed, so its own swing adds to the bed's tilt, and tailgateLead
// 2 makes it move twice as fast as the bed until it reaches its limit.
constexpr const char* kTruck = R"({"objects": [
  {"name": "Truck", "components": [{"type": "DumpTruckController", "dumpBed": "@Truck/Bed:MechanicalPart",
     "tailgate": "@Truck/Bed/Gate:MechanicalPart", "lever": "@Truck/Lever:MechanicalPart", "tailgateLead": 2,
     "pump": "@Truck/Pump:AudioSource", "pumpClip": "suspension", "stopClip": "suspension_stop",
     "raiseKey": "PageUp", "lowerKey": "PageDown"}],
   "children": [
     {"name": "Bed", "components": [{"type": "MechanicalPart", "restAngles": [0, 0, 0], "movedAngles": [-50, 0, 0]}],
      "children": [{"name": "Gate", "components": [{"type": "MechanicalPart", "movedAngles": [80, 0, 0]}]}]},
     {"name": "Lever", "components": [{"type": "MechanicalPart", "restAngles": [-20, 0, 0], "movedAngles": [20, 0, 0], "movement": 0.5}]},
     {"name": "Pump", "components": [{"type": "AudioSource", "playOnAwake": false}]}]}]})";

struct DumpTruck : testing_support::Harness {
    // Types are registered before the JSON is loaded, because the loader has to know the component
    // names. One frame then runs, and its log lines are taken and dropped, so that a test counting
    // lines sees just those from its own frames.
    DumpTruck() {
        register_game();
        engine::Log::set_echo(false);
        EXPECT_TRUE(load_text(kTruck)) << load_error();
        truck = scene().find_component<DumpTruckController>();
        step();
        engine::Log::take();
    }
    // The echo switch is static and outlives the fixture, so it is turned back on for the tests
    // that follow.
    ~DumpTruck() { engine::Log::set_echo(true); }
    // The path must name an object that carries a MechanicalPart; neither lookup is checked before
    // it is dereferenced.
    MechanicalPart& part(const char* path) { return *scene().find(path)->get_component<MechanicalPart>(); }
    float bed() { return part("Truck/Bed").movement(); }
    DumpTruckController* truck = nullptr;
};

TEST(MechanicalPart, TheInputTurnsThePartByEqualAnglesAndIsClamped) {
    DumpTruck t;
    MechanicalPart& bed = t.part("Truck/Bed");
    // Pairs of movement input and expected pitch. With rest 0 and moved -50, input 0.5 gives -25;
    // 1.5 is clamped to 1 and gives -50, and -1 is clamped to 0.
    const std::pair<float, float> inputs[] = {{0, 0}, {0.5f, -25}, {1, -50}, {1.5f, -50}, {-1, 0}};
    for (auto [input, pitch] : inputs) {
        bed.set_movement(input);
        EXPECT_LT(engine::angle_between(bed.node().local_rotation(), engine::euler(pitch, 0, 0)), 1e-3f) << input;
        EXPECT_GE(bed.movement(), 0.0f);
        EXPECT_LE(bed.movement(), 1.0f);
    }
}

TEST(DumpTruckController, TheRaiseButtonTiltsTheBedFullyInFiveSecondsAtTheDefaultSpeed) {
    DumpTruck t;
    EXPECT_FLOAT_EQ(t.truck->dumpBedSpeed, 0.2f);
    t.truck->kaldirsistem();
    // At 60 frames a second, 150 frames are 2.5 s, and 2.5 × 0.2 is half the travel.
    t.step(150);
    EXPECT_NEAR(t.bed(), 0.5f, 1e-4f);
    // Stops ten frames short of the end to prove that the bed does not arrive early: 290 of 300
    // frames.
    t.step(140);
    EXPECT_NEAR(t.bed(), 290.0f / 300.0f, 1e-4f);
    t.step(10); // 5 s in all
    EXPECT_NEAR(t.bed(), 1.0f, 1e-5f);
    t.step(30);
    EXPECT_FLOAT_EQ(t.bed(), 1.0f) << "held on at the top";
    EXPECT_FLOAT_EQ(t.part("Truck/Bed/Gate").movement(), 1.0f) << "the tailgate swung open";
    // The raise button must be let go first; with both held they cancel and the bed would stay up.
    t.truck->kaldirdur();
    t.truck->indirsistem();
    t.step(150);
    EXPECT_NEAR(t.bed(), 0.5f, 1e-4f);
    // At half tilt the gate's share is 2 × 0.5 = 1, so it is still fully open; below this point it
    // starts to close.
    EXPECT_FLOAT_EQ(t.part("Truck/Bed/Gate").movement(), 1.0f);
    // Another 120 frames take 0.4 off, leaving the bed near 0.1 and the gate near 0.2.
    t.step(120);
    EXPECT_NEAR(t.part("Truck/Bed/Gate").movement(), 2 * t.bed(), 1e-4f) << "closing as the bed comes down";
}

TEST(DumpTruckController, BothButtonsCancelAndTheRaiseLogsOnceAFrame) {
    DumpTruck t;
    t.truck->kaldirsistem();
    t.step(60);
    // Raise is still held here, so the bed stays at the 0.2 reached in the first 60 frames.
    t.truck->indirsistem();
    t.step(30);
    EXPECT_NEAR(t.bed(), 0.2f, 1e-4f);
    const auto lines = engine::Log::take();
    // 60 frames of raising plus 30 with both buttons held: the raise button logs while it is held,
    // even when the bed does not move.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "calisiyor"), 90);
    t.truck->kaldirdur();
    t.step(10);
    const auto after = engine::Log::take();
    EXPECT_EQ(std::count(after.begin(), after.end(), "calisiyor"), 0) << "the lower button logs nothing";
}

TEST(DumpTruckController, ButtonsNeitherPullTheLeverNorRunThePump) {
    DumpTruck t;
    t.truck->kaldirsistem();
    t.step(30);
    // 0.5 is the lever's starting value from the scene, so the bed moved without it.
    EXPECT_FLOAT_EQ(t.part("Truck/Lever").movement(), 0.5f);
    auto* pump = t.scene().find("Truck/Pump")->get_component<engine::AudioSource>();
    EXPECT_FALSE(pump->state().playing);
    // The one-shot count also catches a clip that was started and is no longer playing.
    EXPECT_EQ(pump->state().one_shots_started, 0);
}

} // namespace
