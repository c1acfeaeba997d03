// The machine states of the switchboard and every transition between them, as one table: each
// row drives a fresh yard into its starting state through the buttons and the crane key, checks
// that state, applies one trigger and checks where it lands.
#include <vector>

#include "SwitchboardRig.h"

namespace modes_test {
namespace {

// StartTruck and StartCrane are toggles: the same act starts an engine or stops it, so a path's
// meaning depends on the acts before it. CraneKey goes in through the key; the other four call the
// switchboard directly.
enum class Act { StartTruck, StartCrane, CraneKey, Vincaktif, Vinckapali };

// One row of expected values. The engine flags, controllers, horn keys, com1 box and panel aren't
// listed because expect_state derives them from truck and carrier.
struct MachineState {
    const char* name;
    bool truck, carrier;  // engines running
    // Both are true outside crane work and false during it. They change as a pair in all the
    // states below.
    bool keyOnCrane, blockCarController;
    // Tells apart states that otherwise look alike: 0.9 is the scene's value, 0.75 is set by crane
    // work, and 1.0 is left once crane work has been switched off.
    float minPitch;
    // Kept apart from keyOnCrane because the two can disagree: kCarrierRunningHookOut has power
    // without crane work, kCraneLeftOn has crane work without power.
    bool power;           // the crane's onOffCrane_Bool
};

constexpr MachineState kParked{"Parked", false, false, true, true, kSceneIdlePitch, false};
constexpr MachineState kTruckRunning{"Truck running", true, false, true, true, kSceneIdlePitch, false};
constexpr MachineState kCarrierRunning{"Carrier running", false, true, true, true, kSceneIdlePitch, false};
// Differs from kCarrierRunning only in the pitch: ending crane work writes 1.0 and does not bring
// back the scene's 0.9.
constexpr MachineState kCarrierRunningAfterWork{"Carrier running (after crane work)", false, true, true, true, 1.0f, false};
constexpr MachineState kCarrierRunningHookOut{"Carrier running (hook hung at start)", false, true, true, true, kSceneIdlePitch, true};
constexpr MachineState kCraneWorking{"Crane working", false, true, false, false, 0.75f, true};
// Stopping the carrier during crane work clears the power but leaves the flags and pitch at their
// working values. The next start then depends on the hook: hanging leads to kCraneWorking, stowed
// to kCarrierBlocked.
constexpr MachineState kCraneLeftOn{"Crane left on, engine off", false, false, false, false, 0.75f, false};
constexpr MachineState kCarrierBlocked{"Carrier blocked", false, true, false, false, 0.75f, false};
constexpr MachineState kParkedCraneOn{"Parked, crane work on", false, false, false, false, 0.75f, true};
constexpr MachineState kTruckRunningCraneOn{"Truck running, crane work on", true, false, false, false, 0.75f, true};
constexpr MachineState kParkedAfterOff{"Parked (crane work switched off)", false, false, true, true, 1.0f, false};

using Path = std::vector<Act>;
// Each path starts from a newly built rig. A path must end exactly in the state its row names as
// from, since the table checks that before it applies the trigger.
const Path kToParked{};
const Path kToTruckRunning{Act::StartTruck};
const Path kToCarrierRunning{Act::StartCrane};
const Path kToCraneWorking{Act::StartCrane, Act::CraneKey};
const Path kToCraneLeftOn{Act::StartCrane, Act::CraneKey, Act::StartCrane};
// The third act stops the engine and the fourth starts it again with the hook stowed, so the
// engine runs with the crane work flags still set and no power.
const Path kToCarrierBlocked{Act::StartCrane, Act::CraneKey, Act::StartCrane, Act::StartCrane};

struct Transition {
    MachineState from;
    Path path;           // from Parked, with the hook stowed
    // Applied after the path and before the trigger. Crane work can only be entered by key with
    // the hook stowed, so a hook hanging from the start would keep kToCraneWorking from reaching
    // its state.
    bool hookHangs;      // the hook state the crane reports before the trigger
    Act trigger;
    MachineState to;
};

// Rows with the same state and trigger but another hook value belong together: from kCraneLeftOn,
// StartCrane lands in kCraneWorking with the hook out and in kCarrierBlocked with it stowed.
const Transition kTransitions[] = {
    {kParked, kToParked, false, Act::StartTruck, kTruckRunning},
    {kTruckRunning, kToTruckRunning, false, Act::StartTruck, kParked},
    {kParked, kToParked, false, Act::StartCrane, kCarrierRunning},
    {kParked, kToParked, true, Act::StartCrane, kCarrierRunningHookOut},
    {kCarrierRunning, kToCarrierRunning, false, Act::StartCrane, kParked},
    {kCarrierRunning, kToCarrierRunning, false, Act::CraneKey, kCraneWorking},
    {kCraneWorking, kToCraneWorking, false, Act::CraneKey, kCarrierRunningAfterWork},
    {kCraneWorking, kToCraneWorking, false, Act::StartCrane, kCraneLeftOn},
    {kCraneLeftOn, kToCraneLeftOn, true, Act::StartCrane, kCraneWorking},
    {kCraneLeftOn, kToCraneLeftOn, false, Act::StartCrane, kCarrierBlocked},
    {kCarrierBlocked, kToCarrierBlocked, false, Act::CraneKey, kCarrierRunningAfterWork},
    {kParked, kToParked, false, Act::Vincaktif, kParkedCraneOn},
    {kTruckRunning, kToTruckRunning, false, Act::Vincaktif, kTruckRunningCraneOn},
    {kCraneWorking, kToCraneWorking, false, Act::Vinckapali, kCarrierRunningAfterWork},
    {kParked, kToParked, false, Act::Vinckapali, kParkedAfterOff},
    // Triggers that do nothing in their state.
    {kParked, kToParked, false, Act::CraneKey, kParked},
    {kTruckRunning, kToTruckRunning, false, Act::CraneKey, kTruckRunning},
    {kCarrierRunning, kToCarrierRunning, true, Act::CraneKey, kCarrierRunning},
    {kCraneWorking, kToCraneWorking, true, Act::CraneKey, kCraneWorking},
    {kCraneLeftOn, kToCraneLeftOn, false, Act::CraneKey, kCraneLeftOn},
    {kCarrierRunning, kToCarrierRunning, false, Act::StartTruck, kCarrierRunning},
    {kCraneWorking, kToCraneWorking, false, Act::StartTruck, kCraneWorking},
    {kTruckRunning, kToTruckRunning, false, Act::StartCrane, kTruckRunning},
};

const char* act_name(Act a) {
    switch (a) {
    case Act::StartTruck: return "StartTruck";
    case Act::StartCrane: return "StartCrane";
    case Act::CraneKey: return "crane key";
    case Act::Vincaktif: return "vincaktif";
    case Act::Vinckapali: return "vinckapali";
    }
    // Reached only for a value outside the enumerators. With no default in the switch, a compiler
    // can warn when a new act has no name.
    return "?";
}

// Applies one act and lets at least one frame pass, so work the components do in their update is
// done before a check. The crane key returns early because tap steps the frames itself.
void perform(SwitchboardRig& r, Act a) {
    switch (a) {
    case Act::StartTruck: r.board->StartTruck(); break;
    case Act::StartCrane: r.board->StartCrane(); break;
    case Act::CraneKey: r.tap(kCraneKey); return;
    case Act::Vincaktif: r.board->vincaktif(); break;
    case Act::Vinckapali: r.board->vinckapali(); break;
    }
    r.h.step();
}

// Uses EXPECT throughout, so one run reports every field that differs. Several flags have the
// opposite sense of the engine: with the truck running, startTruck_Bool and onBlockTruck_Bool must
// be false, while the two crane flags stay true.
void expect_state(SwitchboardRig& r, const MachineState& s) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(r.truck_running(), s.truck);
    EXPECT_EQ(r.carrier_running(), s.carrier);
    EXPECT_EQ(r.flag("keyOnCrane_Bool"), s.keyOnCrane);
    EXPECT_EQ(r.carrierController->blockCarController, s.blockCarController);
    EXPECT_FLOAT_EQ(r.carrierController->minPitch, s.minPitch);
    EXPECT_EQ(r.crane->onOffCrane_Bool, s.power);
    // The engine flags move in groups, and each controller runs exactly with its engine.
    EXPECT_EQ(r.board->startTruck_Bool, !s.truck);
    EXPECT_EQ(r.flag("onBlockTruck_Bool"), !s.truck);
    EXPECT_EQ(r.flag("startCrane_Bool"), !s.carrier);
    EXPECT_EQ(r.flag("onBlockCrane_Bool"), !s.carrier);
    EXPECT_EQ(r.truckController->enabled(), s.truck);
    EXPECT_EQ(r.carrierController->enabled(), s.carrier);
    EXPECT_EQ(r.truckController->keyHorn_Bool, s.truck);
    EXPECT_EQ(r.carrierController->keyHorn_Bool, s.carrier);
    EXPECT_EQ(r.com1Box->enabled(), s.truck);
    EXPECT_EQ(r.stateLetter->enabled(), s.carrier); // the crane panel shows while the carrier runs
}

TEST(MachineState, EveryTransitionOfTheTable) {
    for (const Transition& t : kTransitions) {
        // Names the row in a failure, for example "Carrier running --crane key (hook out)-->
        // Carrier running".
        SCOPED_TRACE(std::string(t.from.name) + " --" + act_name(t.trigger) + (t.hookHangs ? " (hook out)" : "") +
                     "--> " + t.to.name);
        SwitchboardRig r;
        for (Act a : t.path) perform(r, a);
        // Checked before the trigger, so a path that goes astray is reported as such and not
        // mistaken for a wrong transition.
        expect_state(r, t.from);
        r.hook_hangs(t.hookHangs);
        perform(r, t.trigger);
        expect_state(r, t.to);
    }
}

// The panel's letter says whether crane work is on, also when the CRANE ON button switches it on
// again from "Carrier blocked", where the letter was left at "D" by the work before.
TEST(MachineState, TheLetterReadsDDuringCraneWorkAndPOtherwise) {
    // The letter is tested apart from the table because MachineState has no field for it. Paths
    // here must not be empty, as the failure message reads their last act.
    struct Case { Path path; const char* letter; } cases[] = {
        {kToCraneWorking, "D"},
        {{Act::StartCrane, Act::CraneKey, Act::CraneKey}, "P"},
        {{Act::StartCrane, Act::CraneKey, Act::StartCrane, Act::StartCrane, Act::Vincaktif}, "D"},
        {{Act::StartCrane, Act::CraneKey, Act::StartCrane, Act::StartCrane, Act::CraneKey}, "P"},
        {{Act::StartCrane, Act::Vinckapali}, "P"},
    };
    for (const Case& c : cases) {
        SwitchboardRig r;
        for (Act a : c.path) perform(r, a);
        EXPECT_EQ(r.stateLetter->text, c.letter) << "after " << c.path.size() << " steps ending in " << act_name(c.path.back());
    }
}

TEST(MachineState, TheEnginesNeverRunTogether) {
    SwitchboardRig r;
    r.board->StartTruck();
    // No frame passes between the two calls, so the refusal must come from flags the first call
    // has already set.
    r.board->StartCrane(); // refused: the truck runs
    EXPECT_TRUE(r.truck_running());
    EXPECT_FALSE(r.carrier_running());
    EXPECT_TRUE(r.orbit->cameraCraneTruck);
    r.board->StartTruck();
    r.board->StartCrane(); // now it starts
    EXPECT_TRUE(r.carrier_running());
    EXPECT_FALSE(r.orbit->cameraCraneTruck); // the outside camera follows the carrier
    r.board->StartTruck(); // refused: the carrier runs
    EXPECT_FALSE(r.truck_running());
    r.h.step();
    EXPECT_FALSE(r.truckController->enabled());
}

TEST(MachineState, CraneKeyIsRefusedWhileTheHookIsOutAndTakenOnceItIsStowed) {
    // One rig is used throughout, so this also shows that a refused press leaves nothing behind:
    // after the hook is stowed, a single new press ends the work.
    SwitchboardRig r;
    perform(r, Act::StartCrane);
    perform(r, Act::CraneKey);
    expect_state(r, kCraneWorking);
    EXPECT_EQ(r.stateLetter->text, "D");
    r.hook_hangs(true); // the crane released the hook
    perform(r, Act::CraneKey);
    expect_state(r, kCraneWorking);
    r.hook_hangs(false);
    perform(r, Act::CraneKey);
    expect_state(r, kCarrierRunningAfterWork);
    EXPECT_EQ(r.stateLetter->text, "P");
}

TEST(MachineState, StoppingTheCarrierLeavesTheCraneWorkGroupAlone) {
    SwitchboardRig r;
    perform(r, Act::StartCrane);
    perform(r, Act::CraneKey);
    r.board->craneControllerScript = nullptr; // only the second crane reference is switched off
    // A separate crane object makes the board's two crane references distinguishable, since the
    // rig points both at the same one. Its ticks are off and its power is set by hand, so only the
    // board could clear it.
    game::crane::CraneController& other = r.scene->create_object("OtherCrane").add_component<game::crane::CraneController>();
    other.set_enabled(false);
    other.onOffCrane_Bool = true;
    r.board->craneControllerScript = &other;
    perform(r, Act::StartCrane);
    EXPECT_TRUE(other.onOffCrane_Bool);
    EXPECT_FALSE(r.crane->onOffCrane_Bool);
    // False is the working value of both flags: the engine stop has not ended crane work.
    EXPECT_FALSE(r.flag("keyOnCrane_Bool"));
    EXPECT_FALSE(r.carrierController->blockCarController);
}

} // namespace
} // namespace modes_test
