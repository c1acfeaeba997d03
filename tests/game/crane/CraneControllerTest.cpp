// The crane's per-frame dispatch: button flags, keyboard rows, power and arming.
#include <gtest/gtest.h>

#include "CraneRig.h"

namespace crane_test {
namespace {

using Crane = game::crane::CraneController;

// Pairs the call that sets a button's flag with the call that clears it, as member pointers, so a
// loop can press and let go of any button on any rig. The calls move nothing by themselves; the
// steps come with the frames that follow.
struct Button {
    const char* name;
    void (Crane::*press)();
    void (Crane::*release)();
};

// The order matters: the CraneSound cases pick entries by index, such as 8 for "racks up" with its
// 4 sound steps, so a new entry belongs at the end. Opposite motions sit next to each other, so a
// loop that goes through them in turn moves a part one way and then the other.
const Button kButtons[] = {
    {"boom down", &Crane::koluindir, &Crane::kolindirdur},
    {"boom up", &Crane::kolukaldir, &Crane::kolkaldirdur},
    {"slew right", &Crane::kabinsagac, &Crane::kabinsagacdur},
    {"slew left", &Crane::kabinsolac, &Crane::kabinsolacdur},
    {"rope out", &Crane::halatindirac, &Crane::halatindiracdur},
    {"rope in", &Crane::halatkaldirac, &Crane::halatkaldiracdur},
    {"extend", &Crane::koluzatac, &Crane::koluzaltdur},
    {"retract", &Crane::kolkisaltac, &Crane::kolkisaltdur},
    {"racks up", &Crane::ayaklariactir, &Crane::ayaklaractirdur},
    {"racks down", &Crane::ayaklarikapattir, &Crane::ayaklarkapattirdur},
    {"supports forward", &Crane::ayakgenisac, &Crane::ayakgenisacdur},
    {"supports back", &Crane::ayakdaraltkapat, &Crane::ayakdaraltkapatdur},
};

// Every key combination of the crane rows, as a player would press them.
std::vector<std::vector<KeyCode>> all_key_combos(const game::KeyController& k) {
    // The first eight combinations are slew, luff, telescope and rope; from index 8 on come the
    // outrigger corners, and PoweredButNotArmed relies on that split. The direction key stands
    // last because a failure message names combo.back().
    return {{k.rotationCraneLeft}, {k.rotationCraneRight}, {k.arrowUp}, {k.arrowDown},
            {k.arrow_AB, k.arrowForward_A}, {k.arrow_AB, k.arrowBack_B},
            {k.hook_AB, k.hookUp_A}, {k.hook_AB, k.hookDown_B},
            {k.supportsFL_AB, k.supportsFL_A}, {k.supportsFR_AB, k.supportsFR_B},
            {k.supportsBL_AB, k.supportsBL_A}, {k.supportsBR_AB, k.supportsBR_B},
            {k.supportsLiftFL_AB, k.supportsLiftFL_B}, {k.supportsLiftFR_AB, k.supportsLiftFR_A},
            {k.supportsLiftBL_AB, k.supportsLiftBL_B}, {k.supportsLiftBR_AB, k.supportsLiftBR_A}};
}

// Holds the combination for `frames` frames, then runs one more with the keys up. That last frame
// adds no step, so a caller can count on exactly `frames` steps.
void hold_frames(CraneRig& rig, const std::vector<KeyCode>& combo, int frames) {
    for (KeyCode k : combo) rig.hold(k);
    rig.frame(frames);
    for (KeyCode k : combo) rig.release(k);
    rig.frame();
}

TEST(CraneDispatch, ButtonAndKeyInOneFrameRunTwoStepsButtonFirst) {
    CraneRig rig;
    rig.power_and_arm();
    rig.crane->kabinsagac();
    rig.hold(rig.keys->rotationCraneLeft);
    rig.frame();
    // The key named Left is bound to turn the same way as the right-slew button, so the two steps
    // add up: 2 * 0.5 = 1 degree.
    EXPECT_NEAR(rig.yaw(), 2 * kSlewStep, 1e-3);

    // Button extend, key retract: the button's step runs first and leaves the direction "out", so
    // the key's step extends too; the other order would cancel out.
    rig.crane->koluzatac();
    // The slew button and key are still on here, which turns the turntable but leaves a section's
    // local z alone. Two steps out give 0.5 + 0.02 = 0.52.
    rig.hold(rig.keys->arrow_AB);
    rig.hold(rig.keys->arrowBack_B);
    rig.frame();
    EXPECT_NEAR(rig.sections[0]->local_position().z, 0.5f + 2 * kTelescopeStep, 1e-5);
}

TEST(CraneDispatch, BothLuffButtonsCancelMidRangeAndShowTheirOrderAtTheBound) {
    CraneRig rig;
    rig.panel->arrowPos2 = 50;
    rig.panel->meterArrowPos2 = 10;
    rig.frame();
    rig.crane->koluindir();
    rig.crane->kolukaldir();
    // Thirty frames make each direction worth 3 degrees, so losing one of the two steps would
    // leave the boom at 17 or 23 instead of 20.
    rig.frame(30);
    EXPECT_NEAR(rig.boom_angle(), 20.0f, 1e-3);
    EXPECT_EQ(rig.panel->meterArrowPos2, 10);
    EXPECT_NEAR(rig.panel->arrowPos2, 50.0f, 1e-3);

    // At the lower bound the down step is clamped away and the up step that follows it stays.
    rig.crane->kolkaldirdur();
    // The down flag is still set, and 250 steps of 0.1 are more than the 20 degrees left above the
    // bound.
    rig.frame(250);
    ASSERT_FLOAT_EQ(rig.boom_angle(), 0.0f);
    rig.crane->kolukaldir();
    rig.frame();
    // Down first: 0 - 0.1 is clamped to 0, then up gives 0.1. Up first would end at 0.1 - 0.1 = 0.
    EXPECT_NEAR(rig.boom_angle(), kLuffStep, 1e-4);
}

TEST(CraneDispatch, PowerOffKeysDoNothingButtonsStillMoveEverything) {
    CraneRig rig;
    // Whatever the first frame changes by itself is done before the first snapshot is taken.
    rig.frame();
    for (const auto& combo : all_key_combos(*rig.keys)) {
        auto before = rig.snapshot();
        hold_frames(rig, combo, 5);
        // The floats are compared with no tolerance, so an idle crane must not even write back a
        // slightly rounded pose.
        EXPECT_EQ(rig.snapshot(), before) << "key " << engine::key_name(combo.back());
    }
    // The buttons share one rig, each starting where the last one left the parts. Five frames are
    // too few to run a half-way part into its stop: a rack gets from 1.5 to 1.55, with its limit
    // at 2.
    for (const Button& b : kButtons) {
        auto before = rig.snapshot();
        (rig.crane->*b.press)();
        rig.frame(5);
        (rig.crane->*b.release)();
        EXPECT_NE(rig.snapshot(), before) << b.name;
        // Taken after the release but before another frame, so a flag that was not cleared shows
        // up as motion in the next three frames.
        auto after = rig.snapshot();
        rig.frame(3);
        EXPECT_EQ(rig.snapshot(), after) << b.name << " keeps moving after its release";
    }
}

TEST(CraneDispatch, PoweredButNotArmedOnlyTheOutriggerKeysAct) {
    CraneRig rig;
    // Power is set directly and the hook key is not tapped, which is what leaves the crane
    // unarmed.
    rig.crane->onOffCrane_Bool = true;
    rig.frame();
    auto combos = all_key_combos(*rig.keys);
    for (std::size_t i = 0; i < combos.size(); ++i) {
        auto before = rig.snapshot();
        hold_frames(rig, combos[i], 5);
        bool outrigger = i >= 8;
        EXPECT_EQ(rig.snapshot() != before, outrigger) << "combo " << i;
    }
}

TEST(CraneDispatch, BothKeysOfARowRunOnlyTheFirstBranch) {
    CraneRig rig;
    rig.power_and_arm();
    const auto& k = *rig.keys;
    hold_frames(rig, {k.rotationCraneLeft, k.rotationCraneRight}, 4);
    // Had both branches run, the slew would have cancelled to 0; the Left key wins and gives 2
    // degrees.
    EXPECT_NEAR(rig.yaw(), 4 * kSlewStep, 1e-3);
    hold_frames(rig, {k.arrowUp, k.arrowDown}, 4);
    EXPECT_NEAR(rig.boom_angle(), 20 + 4 * kLuffStep, 1e-3);
    // U and N serve the rope row too, and the modifier picks the row. hold_frames lets arrow_AB go
    // before hook_AB is pressed, so the rows do not mix.
    hold_frames(rig, {k.arrow_AB, k.arrowForward_A, k.arrowBack_B}, 4);
    EXPECT_NEAR(rig.sections[3]->local_position().z, 0.5f + 4 * kTelescopeStep, 1e-5);
    float rope = rig.crane->limitHook;
    hold_frames(rig, {k.hook_AB, k.hookUp_A, k.hookDown_B}, 4);
    EXPECT_NEAR(rig.crane->limitHook, rope + 4 * kRopeStep, 1e-4);
    hold_frames(rig, {k.supportsBR_AB, k.supportsBR_A, k.supportsBR_B}, 4);
    EXPECT_NEAR(rig.racks[3]->local_position().x, 1.5f + 4 * kRackStep, 1e-5);
    // For a leg, forward is down: -0.25 - 0.08 = -0.33.
    hold_frames(rig, {k.supportsLiftFL_AB, k.supportsLiftFL_A, k.supportsLiftFL_B}, 4);
    EXPECT_NEAR(rig.supports[0]->local_position().y, -0.25f - 4 * kSupportStep, 1e-5);
}

TEST(CraneDispatch, HaulInByKeyStopsOneStepBelowZeroByButtonItGoesOn) {
    CraneRig rig;
    rig.power_and_arm();
    // The key tests the length before it steps: 0.12, 0.07 and 0.02 each allow a step, which ends
    // at -0.03, and from there the key is ignored.
    rig.crane->limitHook = 0.12f;
    hold_frames(rig, {rig.keys->hook_AB, rig.keys->hookDown_B}, 10);
    EXPECT_NEAR(rig.crane->limitHook, 0.12f - 3 * kRopeStep, 1e-5);

    // The button has no such stop: ten more steps take the length from -0.03 to -0.53.
    rig.crane->halatkaldirac();
    rig.frame(10);
    EXPECT_NEAR(rig.crane->limitHook, 0.12f - 13 * kRopeStep, 1e-5);
}

TEST(CraneDispatch, TheHaulInKeyChecksTheLengthAfterThisFramesButtonStep) {
    CraneRig rig;
    rig.power_and_arm();
    // The button's step turns 0.03 into -0.02, so the key finds a length below zero and adds
    // nothing. A key read before the button would give -0.07.
    rig.crane->limitHook = 0.03f;
    rig.crane->halatkaldirac();
    rig.press_frame({rig.keys->hook_AB, rig.keys->hookDown_B});
    EXPECT_NEAR(rig.crane->limitHook, 0.03f - kRopeStep, 1e-5) << "the button took it below 0 first";
}

TEST(CraneDispatch, TelescopeAndSupportReverseAStepLateRackAtOnce) {
    CraneRig rig;
    rig.power_and_arm();
    const auto& k = *rig.keys;
    auto section_z = [&] { return rig.sections[0]->local_position().z; };
    hold_frames(rig, {k.arrow_AB, k.arrowForward_A}, 3);
    float z = section_z();
    // The telescope steps in its stored direction before the key changes it: 0.53 goes to 0.54 in
    // this frame and back to 0.53 in the next.
    rig.press_frame({k.arrow_AB, k.arrowBack_B});
    EXPECT_NEAR(section_z(), z + kTelescopeStep, 1e-5) << "one more step out";
    rig.press_frame({k.arrow_AB, k.arrowBack_B});
    EXPECT_NEAR(section_z(), z, 1e-5);

    auto leg_y = [&] { return rig.supports[1]->local_position().y; };
    hold_frames(rig, {k.supportsLiftFR_AB, k.supportsLiftFR_A}, 3);
    float y = leg_y();
    // The leg lags in the same way: from -0.31 to -0.33, then back to -0.31.
    rig.press_frame({k.supportsLiftFR_AB, k.supportsLiftFR_B});
    EXPECT_NEAR(leg_y(), y - kSupportStep, 1e-5) << "one more step forward";
    rig.press_frame({k.supportsLiftFR_AB, k.supportsLiftFR_B});
    EXPECT_NEAR(leg_y(), y, 1e-5);

    auto beam_x = [&] { return rig.racks[2]->local_position().x; };
    hold_frames(rig, {k.supportsBL_AB, k.supportsBL_A}, 3);
    float x = beam_x();
    rig.press_frame({k.supportsBL_AB, k.supportsBL_B});
    // For a rack the key sets the direction before the step. This rack is on the left, where out
    // is negative x, so going in from -1.53 to -1.52 adds a step.
    EXPECT_NEAR(beam_x(), x + kRackStep, 1e-5) << "the rack turns back in the same frame";
}

TEST(CraneDispatch, ButtonFlagStaysSetThroughPowerAndHookChanges) {
    CraneRig rig;
    rig.frame();
    rig.crane->kabinsolac();
    rig.frame(2);
    rig.power_and_arm();
    rig.crane->onOffCrane_Bool = false;
    rig.frame(2);
    // Two frames before power, one inside the tap of power_and_arm and two after power-off make
    // five steps to the left, 2.5 degrees, which the [0, 360) range shows as 357.5.
    EXPECT_NEAR(rig.yaw(), 360 - 5 * kSlewStep, 1e-3);
}

TEST(CraneDispatch, ACranePlacedWithoutKeysPanelOrCarrierStillWorksItsButtons) {
    CraneRig rig;
    rig.crane->keyControllerScript = nullptr;
    rig.crane->InfoPanelCraneScript = nullptr;
    rig.crane->carControllerCraneScript = nullptr;
    rig.crane->oNOFFTruckCraneScripr = nullptr;
    rig.crane->onOffCrane_Bool = true;
    for (const Button& b : kButtons) (rig.crane->*b.press)();
    // G is the hook key in the rig's bindings, but the crane no longer has a reference to them.
    rig.hold(KeyCode::G);
    rig.frame(3);
    EXPECT_NEAR(rig.boom_angle(), 20.0f, 1e-3);
    // Extend then retract each frame: out twice in the first, then the two cancel.
    EXPECT_NEAR(rig.sections[0]->local_position().z, 0.5f + 2 * kTelescopeStep, 1e-5);
    // The sound and the panel still exist and the rig still points at them, but the crane has lost
    // its way to both, so they keep their starting values.
    EXPECT_FLOAT_EQ(rig.engineSound->pitch, kIdlePitch);
    EXPECT_EQ(rig.panel->meterArrowPos2, 0);
    EXPECT_TRUE(rig.hookBody->is_kinematic()) << "no keys, so the hook key is not read";
}

// The pitch after n sound steps from `pitch`, at the harness's frame time.
float after_sound_steps(float pitch, int n) {
    // Each step closes 0.8 / 60, about 1.3 percent, of the gap to 1.89, so 0.75 becomes about
    // 0.765. The result depends on the number of steps, not on how they are spread over frames.
    for (int i = 0; i < n; ++i) pitch = engine::lerp(pitch, 1.89f, kFrame * 0.8f);
    return pitch;
}

TEST(CraneSound, EachMotionFrameRaisesTheEngineNoteByItsSoundSteps) {
    struct Case { const char* name; std::vector<Button> buttons; int steps; };
    const Case cases[] = {
        {"one luff button", {kButtons[1]}, 1},
        {"both luff buttons", {kButtons[0], kButtons[1]}, 2},
        {"rope out", {kButtons[4]}, 1},
        {"racks up", {kButtons[8]}, 4},
        {"racks down", {kButtons[9]}, 4},
        {"supports forward", {kButtons[10]}, 0},
        {"supports back", {kButtons[11]}, 0},
        {"slew and extend", {kButtons[2], kButtons[6]}, 2},
    };
    // The pitch carries over from frame to frame, so each case needs a fresh rig that starts at
    // kIdlePitch.
    for (const Case& c : cases) {
        CraneRig rig;
        for (const Button& b : c.buttons) (rig.crane->*b.press)();
        rig.frame(2);
        EXPECT_FLOAT_EQ(rig.engineSound->pitch, after_sound_steps(kIdlePitch, 2 * c.steps)) << c.name;
    }
}

TEST(CraneSound, OutriggerKeysMakeOneSoundStepPerCorner) {
    CraneRig rig;
    rig.crane->onOffCrane_Bool = true;
    const auto& k = *rig.keys;
    // The rig binds the A key of all corners to U, so supportsFL_A drives the BR rack too: two
    // corners, two sound steps.
    rig.press_frame({k.supportsFL_AB, k.supportsBR_AB, k.supportsFL_A});
    EXPECT_FLOAT_EQ(rig.engineSound->pitch, after_sound_steps(kIdlePitch, 2));
    rig.press_frame({k.supportsLiftFR_AB, k.supportsLiftFR_B});
    EXPECT_FLOAT_EQ(rig.engineSound->pitch, after_sound_steps(kIdlePitch, 3));
}

TEST(CraneDispatch, UnboundKeysNeverActAndTheHookTurnKeysAreReadByNoOne) {
    CraneRig rig;
    rig.crane->onOffCrane_Bool = true;
    // Apart from the two hook-turn keys below, the bindings keep their defaults, which must not
    // match any key held later.
    auto& blank = rig.h.scene().create_object("Unbound").add_component<game::KeyController>();
    blank.rotationHookLeft = KeyCode::Q;
    blank.rotationHookRight = KeyCode::R;
    rig.crane->keyControllerScript = &blank;
    rig.frame();
    auto before = rig.snapshot();
    // Leaves out code 0 and holds all the others together, among them the keys that the rig's own
    // bindings use.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) rig.hold(static_cast<KeyCode>(k));
    rig.frame(3);
    EXPECT_EQ(rig.snapshot(), before);
    EXPECT_TRUE(rig.dopCable->active_self()) << "the hook stays stowed";
}

} // namespace
} // namespace crane_test
