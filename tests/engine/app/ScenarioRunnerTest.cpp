// Scenario scripts end to end: keys, axes, operations, scene loads and the printed state.
#include <gtest/gtest.h>

#include <sstream>

#include "common/Harness.h"
#include "engine/app/Options.h"
#include "engine/app/ScenarioRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ButtonPresser.h"
#include "engine/scene/Registry.h"
#include "engine/ui/RegisterUi.h"
#include "engine/runtime/SceneLoader.h"

namespace {

using namespace engine;

/// Moves forward with "Vertical", counts frames with Space held, remembers "Mouse X".
struct Counter : Component {
    float speed = 1.0f;
    int ticks = 0;
    float look = 0.0f;
    void update() override {
        // Distance is axis times speed times frame time, so the crate's final z can be worked out
        // from the axis value in each frame.
        node().translate({0, 0, input().axis("Vertical") * speed * time().delta});
        if (input().held(KeyCode::Space)) ++ticks;
        look = input().axis("Mouse X");
    }
    // Leaves a trace in three places a script can print: ticks through dump, "Best" through prefs
    // and a line through log. "Best" holds the running total, not n: one tick from Space and a
    // bump of 3 store 4.
    void bump(int n) {
        ticks += n;
        prefs().set_int("Best", ticks);
        Log::write("bump " + std::to_string(n));
    }
    // The scripts reach these members by the names given here: dump prints the three fields, the
    // hidden ones included, and click finds bump as an operation.
    static void describe(TypeBuilder<Counter>& t) {
        t.field("speed", &Counter::speed).hidden("ticks", &Counter::ticks).hidden("look", &Counter::look);
        t.op("bump", &Counter::bump);
    }
};

struct RunnerHarness : testing_support::Harness {
    RunnerHarness() {
        engine().registry().add<Counter>("Counter");
        // Scenes named in a script's load line come from the test data, not from the game's
        // content.
        engine().set_scene_factory(content_scene_factory(ContentDir(std::string(BOOMYARD_SOURCE_DIR) + "/tests/data/content")));
        // Throws away lines logged so far, so the tests that compare the whole log start from an
        // empty one.
        Log::take();
    }
    /// Runs `script`; returns the exit code, with what it printed in `out` and `err`.
    int run(const std::string& script) {
        // Output is emptied first, so out and err describe the latest run alone. The engine is
        // kept, so its scene and preferences carry over from one run to the next.
        out.str("");
        err.str("");
        ScenarioRunner runner(engine(), 1.0f / 60.0f, out);
        // The name given here is the one that error lines start with, as in "test.txt:4: ".
        return runner.run(script, "test.txt", err);
    }
    std::ostringstream out, err;
};

// W is held for 30 frames and released, and three more frames follow while the crate slows down.
// The step after the axis line is needed because Counter copies "Mouse X" in its update, so a dump
// right away would show the old value. Of these commands, dump, log, the two prefs and hash print
// a line each.
const char* kDrive = R"(# drive the crate forward, then poke it
load runner
hold W
step 30
release W
press Space
step 2
click @Crate:Counter.bump 3
axis "Mouse X" 0.5
step 1
dump @Crate:Counter
log
prefs Best
prefs Missing
hash
)";

// Summing the axis over the frames gives 10.5 while it rises, 10 while it holds and 2.7 while it
// falls, 23.2 in all. At speed 2 and 1/60 s a frame the crate ends near z = 0.773.
TEST(ScenarioRunner, ADriveScriptPrintsTheStateItReached) {
    RunnerHarness h;
    ASSERT_EQ(h.run(kDrive), 0) << h.err.str();
    std::istringstream lines(h.out.str());
    std::string dump, log, best, missing, hash;
    std::getline(lines, dump);
    std::getline(lines, log);
    std::getline(lines, best);
    std::getline(lines, missing);
    std::getline(lines, hash);
    // Space was down for exactly one frame; bump added 3; the pointer axis held 0.5.
    EXPECT_EQ(dump, R"({"look":0.5,"speed":2.0,"ticks":4})");
    EXPECT_EQ(log, "bump 3");
    EXPECT_EQ(best, "Best int 4");
    EXPECT_EQ(missing, "Missing absent");
    EXPECT_EQ(hash.size(), 16u);
    // Reading on must fail here, which proves that nothing was printed after the hash.
    EXPECT_FALSE(lines >> hash) << "one line per command";
    // The axis rose at 3 per second for 20 frames, then held 1 for 10; then fell for 3 frames.
    EXPECT_NEAR(h.scene().find("Crate")->node().position().z, 2.0f * (20 * 21 / 2 / 20.0f + 10 + 0.95f + 0.9f + 0.85f) / 60.0f, 1e-4f);
}

TEST(ScenarioRunner, TheSameScriptGivesTheSameHashAndAnotherRunAnother) {
    std::string hashes[3];
    // The third script takes one more frame and hashes again, so its last hash describes a later
    // state than the first two.
    const std::string scripts[3] = {kDrive, kDrive, std::string(kDrive) + "step 1\nhash\n"};
    for (int i = 0; i < 3; ++i) {
        RunnerHarness h;
        ASSERT_EQ(h.run(scripts[i]), 0) << h.err.str();
        std::string text = h.out.str();
        // Cuts out the last line of the output. The search starts before the final newline, so it
        // finds the one that ends the line above; the text after that is the last hash with its
        // newline.
        hashes[i] = text.substr(text.rfind('\n', text.size() - 2) + 1);
    }
    EXPECT_EQ(hashes[0], hashes[1]);
    EXPECT_NE(hashes[0], hashes[2]) << "the crate was still rolling";
}

TEST(ScenarioRunner, ABadLineStopsTheRunWithItsNumber) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Each line is paired with the exact message expected after the file name and line number.
    // Misspelt words must bring a suggestion, and wrong arguments the form that is accepted.
    const Case cases[] = {
        {"stpe 3", R"(unknown command "stpe"; did you mean "step"?)"},
        {"step -1", "expected a frame count from 0 to 10000000"},
        {"step", "usage: step FRAMES"},
        {"hold Shift", R"(unknown key "Shift"; did you mean "LeftShift" or "RightShift"?)"},
        {"axis Vertcal 1", R"(unknown axis "Vertcal"; did you mean "Vertical"?)"},
        {"axis Vertical fast", R"(expected a number, got "fast")"},
        {"axis \"Mouse X 1", "a quote is not closed"},
        {"click @Crate:Counter.bunp 1", R"(Counter has no operation "bunp"; did you mean "bump"?)"},
        {"click @Crate:Counter.bump", R"(operation "bump" takes a whole number; give one)"},
        {"click @Crate:Counter.bump x", R"(argument: expected a whole number from -2147483648 to 2147483647 (operation "bump" takes a whole number))"},
        {"click Crate.bump", R"(expected "@Path:TypeName.operation", got "Crate.bump")"},
        {"dump @Crate", R"(expected "@Object:Type")"},
        {"dump @Nowhere:Counter", R"(no object at "Nowhere")"},
        {"load ../x", R"(cannot load: the name "../x" may only use letters, digits, '_' and '-', in parts separated by '/')"},
        {"hash now", "usage: hash"},
        {"setpref Best int", "usage: setpref KEY int|float|text VALUE"},
        {"setpref Best flaot 3", R"(unknown type "flaot"; did you mean "float"?)"},
        {"setpref Best int 3.5", R"(expected a whole number, got "3.5")"},
        {"setpref Best int 99999999999", R"(expected a whole number, got "99999999999")"},
        {"setpref Best float inf", R"(expected a number, got "inf")"},
    };
    for (const Case& c : cases) {
        RunnerHarness h;
        // The bad line is the fourth: the blank line and the comment before it count too. The
        // prefs line after it would print "Never absent" if the run went on.
        EXPECT_EQ(h.run(std::string("load runner\n\n# a comment\n") + c.line + "\nprefs Never\n"), kExitBadInput);
        EXPECT_EQ(h.err.str(), std::string("test.txt:4: ") + c.error + "\n");
        EXPECT_EQ(Log::take(), std::vector<std::string>{}) << "the error line is the only line";
        EXPECT_EQ(h.out.str(), "") << "nothing after the bad line ran";
    }
}

TEST(ScenarioRunner, SetprefStoresEachTypeReplacingWhatTheKeyHeld) {
    RunnerHarness h;
    // Fuel is stored as a float and then as an int, and must read back as "int -2", so the type is
    // replaced along with the value. The quotes keep "Yard boss" together as one value. No scene
    // is loaded, so setpref and prefs work without one.
    ASSERT_EQ(h.run("setpref Level int 6\nsetpref Fuel float 12.5\nsetpref Name text \"Yard boss\"\n"
                    "setpref Fuel int -2\nprefs Level\nprefs Fuel\nprefs Name\n"), 0) << h.err.str();
    EXPECT_EQ(h.out.str(), "Level int 6\nFuel int -2\nName text \"Yard boss\"\n");
}

/// Records what the runner asked of the UI instead of calling operations.
struct FakeButtons : SceneService, ButtonPresser {
    // Points to a list the test owns, because the service itself belongs to the scene.
    std::vector<std::string>* seen;
    explicit FakeButtons(std::vector<std::string>* s) : seen(s) {}
    // Returning true tells the runner that a button took the press, so it does not call the
    // operation itself.
    bool press_button(Component&, const OperationInfo& op, bool down, const MessageArg* = nullptr) override {
        seen->push_back(op.name + (down ? " down" : " up"));
        return true;
    }
};

TEST(ScenarioRunner, ClickDownAndUpGoThroughTheScenesButtonsWhenThereAreSome) {
    RunnerHarness h;
    std::vector<std::string> seen;
    // The factory has to be added before the script's load line, since services are made along
    // with their scene.
    h.engine().add_service_factory([&](Scene&) { return std::make_unique<FakeButtons>(&seen); });
    ASSERT_EQ(h.run("load runner\nclick @Crate:Counter.bump 1\ndown @Crate:Counter.bump 1\nup @Crate:Counter.bump 1\n"
                    "dump @Crate:Counter\n"), 0) << h.err.str();
    // One click reaches the buttons as a down and an up, the same pair that the separate commands
    // give.
    EXPECT_EQ(seen, (std::vector<std::string>{"bump down", "bump up", "bump down", "bump up"}));
    EXPECT_EQ(h.out.str(), "{\"look\":0.0,\"speed\":2.0,\"ticks\":0}\n") << "the operation itself was not called";
}

TEST(ScenarioRunner, WithoutButtonsDownCallsTheOperationAndUpDoesNothing) {
    RunnerHarness h;
    // If up called the operation as well, "Best" would be 2 + 5 = 7.
    ASSERT_EQ(h.run("load runner\ndown @Crate:Counter.bump 2\nup @Crate:Counter.bump 5\nprefs Best\n"), 0) << h.err.str();
    EXPECT_EQ(h.out.str(), "Best int 2\n");
}

// With an argument, click presses the button bound to the operation with that argument, and
// calls the operation with it when no button is.
TEST(ScenarioRunner, ClickWithAnArgumentPressesTheButtonOfThatArgumentOrCallsWithIt) {
    RunnerHarness h;
    register_ui(h.engine());
    // The two steps give the UI frames in which to handle the first click. The second click shows
    // in "Best" with no step between, and adds to the same counter: 5 + 3 = 8.
    ASSERT_EQ(h.run("load runner_buttons\nclick @Crate:Counter.bump 5\nstep 2\nprefs Best\n"
                    "click @Crate:Counter.bump 3\nprefs Best\n"), 0) << h.err.str();
    EXPECT_EQ(h.out.str(), "Best int 5\nBest int 8\n");
}

TEST(ScenarioRunner, PoseActiveAndEnabledPrintWhatTheSceneHolds) {
    RunnerHarness h;
    register_ui(h.engine());
    // The answer "no (itself)" for the Lid says that its own switch is off; its parent, the Crate,
    // is active.
    ASSERT_EQ(h.run("load runner_buttons\npose @Crate\npose @Crate/Lid\nactive @Crate\nactive @Crate/Lid\n"
                    "enabled @Crate:Counter\nenabled @One:Button\n"), 0) << h.err.str();
    EXPECT_EQ(h.out.str(), "{\"position\":[0.0,1.0,0.0],\"rotation\":[0.0,90.0,0.0]}\n"
                           "{\"position\":[0.0,1.5,0.0],\"rotation\":[0.0,90.0,0.0]}\n"
                           "active yes\nactive no (itself)\nenabled yes\nenabled yes\n");
    // A second run on the same harness: run() has emptied err, so the comparison sees this error
    // alone.
    EXPECT_EQ(h.run("load runner_buttons\npose @Crate:Counter\n"), kExitBadInput);
    EXPECT_EQ(h.err.str(), "test.txt:2: expected \"@Object\", without a component type\n");
}

} // namespace
