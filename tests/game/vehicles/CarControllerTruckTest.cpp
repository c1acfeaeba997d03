// The truck's ride-height lift: the collider centres travel while a lift key is held, stop at the
// limits (the crossing step applied whole), and the suspension sounds follow the keys.
#include "game/vehicles/CarControllerTruck.h"

#include <gtest/gtest.h>

#include "VehicleRig.h"

namespace {

using namespace vehicle_tests;
using game::vehicles::CarControllerTruck;

// 0.6 units per second at 60 frames per second: 0.01 per frame.
struct LiftRig : VehicleRig<CarControllerTruck> {
    // Both limits lie halfway between two 0.01 steps, so rounding in the summed steps cannot
    // change which frame crosses them. One frame then runs before a test holds a key.
    LiftRig() {
        car->speedWheelCol = 0.6f;
        car->minWheelCol = -0.055f;
        car->maxWheelCol = 0.095f;
        h.step();
    }
    /// Every collider centre's y must be `y`.
    void expect_centres(float y, const char* when) {
        // The tolerance of 0.0001 absorbs the rounding of many added steps, yet stays far below
        // one step of 0.01, so a missing or extra step still fails.
        for (auto* w : front) EXPECT_NEAR(w->center.y, y, 1e-4f) << when;
        for (auto* w : rear) EXPECT_NEAR(w->center.y, y, 1e-4f) << when;
    }
    // Reads the flag through its registered field name, so a renamed field breaks these checks as
    // well as the scene files.
    bool flag(const char* name) { return field(name).get<bool>(); }
};

// Lifting moves the collider centres down, so the lift key runs towards the minimum. The sixth
// step goes from -0.05 to -0.06, past -0.055. That clears min_Bool, and later frames leave the
// centres alone.
TEST(CarControllerTruck, LiftUpRunsToTheLowerLimitOvershootingByPartOfAStep) {
    LiftRig r;
    r.h.hold(kLiftUp);
    r.h.step(5);
    r.expect_centres(-0.05f, "five frames of lift");
    EXPECT_TRUE(r.flag("min_Bool"));
    r.h.step();
    r.expect_centres(-0.06f, "the crossing step is applied whole");
    EXPECT_FLOAT_EQ(r.field("maxminWheel").get<float>(), -0.055f) << "only the stored value is clamped";
    EXPECT_FALSE(r.flag("min_Bool"));
    r.h.step(10);
    r.expect_centres(-0.06f, "the lift key does nothing at its limit");
}

// A key moves the wheels by the stored direction first and writes its own direction afterwards.
// The first frame after the switch therefore goes from -0.03 to -0.04, and only the second comes
// back to -0.03.
TEST(CarControllerTruck, SwitchingKeysMovesOneMoreStepTheOldWay) {
    LiftRig r;
    r.h.hold(kLiftUp);
    r.h.step(3);
    r.expect_centres(-0.03f, "lifted");
    r.h.release(kLiftUp);
    r.h.hold(kLiftDown);
    r.h.step();
    r.expect_centres(-0.04f, "first frame of the other key: still the old direction");
    EXPECT_FALSE(r.flag("liftTruck_Bool")) << "the direction is written after the step";
    r.h.step();
    r.expect_centres(-0.03f, "from then on the new direction");
}

TEST(CarControllerTruck, LiftDownRunsToTheUpperLimitAndTheLiftKeyBringsItBack) {
    LiftRig r;
    r.h.hold(kLiftDown);
    r.h.step(); // the first step still goes the initial way (down)
    // Eleven of these frames do the work, from -0.01 to 0.10, where max_Bool turns false. The rest
    // show that the held key no longer moves anything.
    r.h.step(30);
    // -0.01, then up by 0.01 per frame until the front centre passes 0.095.
    r.expect_centres(0.10f, "stopped one partial step beyond the upper limit");
    EXPECT_FALSE(r.flag("max_Bool"));
    EXPECT_TRUE(r.flag("min_Bool"));
    r.h.release(kLiftDown);
    r.h.hold(kLiftUp);
    // The other key still starts with one step of the old direction, even from beyond the limit:
    // 0.10 goes to 0.11. The next two steps bring it to 0.09 and allow upward travel again.
    r.h.step();
    r.expect_centres(0.11f, "the old direction once more");
    r.h.step(2);
    r.expect_centres(0.09f, "then down again");
    EXPECT_TRUE(r.flag("max_Bool"));
}

TEST(CarControllerTruck, BothLiftKeysActInTheSameFrame) {
    LiftRig r;
    r.h.hold(kLiftUp);
    r.h.hold(kLiftDown);
    // In this frame the lift key steps down and keeps the direction, then the lowering key steps
    // down too before reversing it. From the next frame on, the lift key uses the reversed
    // direction and the lowering key the restored one, so the steps cancel.
    r.h.step();
    r.expect_centres(-0.02f, "two steps down: the flag changes only after each step");
    r.h.step(5);
    r.expect_centres(-0.02f, "then each frame goes up once and down once");
}

TEST(CarControllerTruck, TheLiftStepUsesTheFrameTime) {
    LiftRig r;
    // One frame of 0.04 s moves the centres by 0.024 and stays inside the -0.055 limit, so the
    // whole step can be measured.
    r.h.set_frame_time(0.04f);
    r.h.hold(kLiftUp);
    r.h.step();
    r.expect_centres(-0.024f, "0.6 x 0.04");
}

TEST(CarControllerTruck, SuspensionSoundsPerKey) {
    struct Case { KeyCode key; bool loops; } cases[] = {{kLiftUp, true}, {kLiftDown, false}};
    for (const Case& c : cases) {
        // Each case gets a fresh rig, since the one-shot count and the stored direction would
        // carry over to the next key.
        LiftRig r;
        r.car->suspension = "suspension";
        r.car->suspensionStop = "suspension_stop";
        r.h.hold(c.key);
        r.h.step();
        engine::SourceState s = r.sus->state();
        EXPECT_TRUE(s.playing);
        EXPECT_EQ(s.clip, "suspension");
        EXPECT_EQ(s.loop, c.loops);
        // At 60 frames per second this is four seconds, so a clip that does not loop has ended by
        // itself.
        r.h.step(240); // longer than the clip
        EXPECT_EQ(r.sus->state().playing, c.loops) << "the lift-up sound loops, the lift-down one plays once";
        r.h.release(c.key);
        r.h.step();
        s = r.sus->state();
        EXPECT_FALSE(s.playing);
        EXPECT_EQ(s.one_shots_started, 1) << "the stop sound";
    }
}

// A truck without the lift only sounds on its key; a lift key left at None never acts.
TEST(CarControllerTruck, ALiftKeyThatCannotLiftMovesNoWheel) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing. It
        // runs after the rig's constructor and its first frame.
        void (*set)(LiftRig&);
        bool sounds;
    };
    const Case cases[] = {
        {"no lift", [](LiftRig& r) { r.car->storUpTruck = false; }, true},
        {"unbound", [](LiftRig& r) { r.keys->uPTruckLift = KeyCode::None; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LiftRig r;
        c.set(r);
        r.car->suspension = "suspension";
        r.h.hold(kLiftUp);
        r.h.step(5);
        // With a working lift, five frames would have moved the centres to -0.05, so zero shows
        // that no step was applied.
        r.expect_centres(0.0f, c.name);
        EXPECT_EQ(r.sus->state().playing, c.sounds);
    }
}

TEST(CarControllerTruck, FieldsReadFromSceneFilesInTheirOrder) {
    LiftRig r;
    std::vector<std::string> names;
    for (const auto& f : r.h.engine().registry().find("CarControllerTruck")->fields) names.push_back(f.name);
    // The order is part of the check: a field inserted in the middle fails it even when every name
    // is present.
    std::vector<std::string> expected = {
        "keyControllerScript", "rg", "WColForward", "WColBack", "wheelsF", "wheelsB", "wheelOffset",
        "wheelRadius", "maxSteer", "maxAccel", "maxBrake", "braking_on_the_go", "frontBrakeShare",
        "serviceBrake", "COM", "wheels",
        "startPitch", "minPitch", "maxPitch", "audioSourceCar", "starSCar", "maxWheelCol", "minWheelCol",
        "speedWheelCol", "maxminWheel", "min_Bool", "max_Bool", "liftTruck_Bool", "suspension",
        "suspensionStop", "SoundSus", "horn", "keyHorn_Bool", "storUpTruck"};
    EXPECT_EQ(names, expected);
}

} // namespace
