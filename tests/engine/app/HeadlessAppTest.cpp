// A headless run as main starts it: scene, script or frames, saved preferences, exit codes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/Harness.h"
#include "engine/app/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Registry.h"
#include "engine/runtime/SceneLoader.h"

namespace {

using namespace engine;

/// Counts its frames into the preferences.
struct Ticker : Component {
    // The count lives in the preferences rather than in the component, so a test can read it from
    // disk after the run. It starts from 0 because the key is absent in a new store.
    void update() override { prefs().set_int("Frames", prefs().get_int("Frames") + 1); }
};

// A small game in the temporary folder: one content scene with a Ticker, and the saved preferences
// beside it. The constructor registers the type and writes the scene, so a test just sets options
// and calls run().
struct App : testing_support::Harness {
    App() {
        engine().registry().add<Ticker>("Ticker");
        options.content = temp_dir();
        options.data_dir = temp_dir();
        engine().set_scene_factory(content_scene_factory(ContentDir(options.content)));
        std::filesystem::create_directories(temp_dir() / "scenes");
        write("scenes/start.json", R"({"objects": [{"name": "Clock", "components": [{"type": "Ticker"}]}]})");
    }
    // Writes a file below the temporary folder and returns its full path. The stream is closed
    // before the return, so the text can be read at once.
    std::filesystem::path write(const std::string& name, const std::string& text) {
        std::ofstream(temp_dir() / name) << text;
        return temp_dir() / name;
    }
    // "start" is the scene that plays when the options name none. The streams are not emptied
    // between calls, so output of a second run would follow that of the first.
    int run() { return run_headless(engine(), options, "start", out, err); }
    /// The store as the next start of the game would read it.
    Prefs saved() const { return Prefs::open(temp_dir()); }
    AppOptions options;
    std::ostringstream out, err;
};

TEST(HeadlessApp, RunsTheStartSceneForTheGivenFramesAndSaves) {
    App app;
    app.options.frames = 12;
    EXPECT_EQ(app.run(), 0) << app.err.str();
    EXPECT_EQ(app.saved().get_int("Frames"), 12);
}

TEST(HeadlessApp, RunsTheScriptThenTheFrames) {
    App app;
    // The script's three frames come first, so its prefs line prints 3; the two frames from the
    // options then bring the saved count to 5.
    app.options.script = app.write("run.txt", "step 3\nprefs Frames\n");
    app.options.frames = 2;
    EXPECT_EQ(app.run(), 0) << app.err.str();
    EXPECT_EQ(app.out.str(), "Frames int 3\n");
    EXPECT_EQ(app.saved().get_int("Frames"), 5);
}

TEST(HeadlessApp, ASceneThatCannotLoadStopsWithExitCodeTwo) {
    App app;
    // The type is misspelt on purpose. The message has to give the file, the place inside the JSON
    // and the nearest registered name.
    app.options.scene_file = app.write("bad.json", R"({"objects": [{"name": "A", "components": [{"type": "Tickr"}]}]})");
    app.options.frames = 1;
    EXPECT_EQ(app.run(), kExitBadInput);
    // A failed scene load is reported through the log, not through err, so the text is looked for
    // there.
    const auto lines = Log::take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "scene load failed: " + app.options.scene_file.string() +
                                R"(: objects[0].components[0].type: unknown component type "Tickr"; did you mean "Ticker"?)");
    // The file option is emptied so that the second run goes by scene name; no scene called
    // "nowhere" was written.
    app.options.scene_file.clear();
    app.options.scene = "nowhere";
    EXPECT_EQ(app.run(), kExitBadInput);
}

TEST(HeadlessApp, ABadScriptLineStopsWithExitCodeTwoAndKeepsWhatWasSaved) {
    App app;
    // The second line is the bad one: two frames have run by then, and the hundred after it must
    // not, which leaves 2 in the store.
    app.options.script = app.write("run.txt", "step 2\nwait 5\nstep 100\n");
    EXPECT_EQ(app.run(), kExitBadInput);
    EXPECT_EQ(app.err.str(), app.options.script.string() + ":2: unknown command \"wait\"\n");
    EXPECT_EQ(app.saved().get_int("Frames"), 2) << "the preferences are saved even after a bad line";
}

} // namespace
