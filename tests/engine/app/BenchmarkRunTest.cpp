// --benchmark and the frame-time figures: averages by stage, and a headless run that plays the
// scene for the seconds given and prints them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/Harness.h"
#include "engine/app/HeadlessApp.h"
#include "engine/runtime/SceneLoader.h"

namespace {

using namespace engine;

TEST(FrameStats, AveragesEachStageOverTheFramesAndCountsFramesPerSecondOfWallTime) {
    FrameStats stats;
    EXPECT_EQ(stats.summary(), "no frames yet");
    // The figures are seconds for physics, update, render and the whole frame, then the draw
    // calls. Two frames in 0.040 s make 50 fps at 20 ms; physics averages (1 + 3) / 2 = 2 ms and
    // draw calls (100 + 200) / 2 = 150.
    stats.add({0.001, 0.002, 0.010, 0.020}, 100);
    stats.add({0.003, 0.002, 0.010, 0.020}, 200);
    EXPECT_EQ(stats.frames(), 2);
    EXPECT_DOUBLE_EQ(stats.seconds(), 0.040);
    EXPECT_EQ(stats.summary(), "50.0 fps, 20.00 ms a frame: physics 2.00 ms, update 2.00 ms, render 10.00 ms, 150 draw calls");
}

TEST(BenchmarkRun, PlaysTheSceneForTheSecondsGivenAndPrintsTheFigures) {
    testing_support::Harness h;
    std::filesystem::create_directories(h.temp_dir() / "scenes");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // run reads it.
    std::ofstream(h.temp_dir() / "scenes" / "start.json") << R"({"objects": [{"name": "Empty"}]})";
    h.engine().set_scene_factory(content_scene_factory(ContentDir(h.temp_dir())));
    AppOptions options;
    options.data_dir = h.temp_dir();
    options.benchmark = 0.2;
    std::ostringstream out, err;
    EXPECT_EQ(run_headless(h.engine(), options, "start", out, err), 0) << err.str();
    // Searching backwards from position 0 can match at the very start and nowhere else.
    EXPECT_EQ(out.str().rfind("benchmark: ", 0), 0u) << out.str();
    EXPECT_NE(out.str().find(" fps, "), std::string::npos) << out.str();
    EXPECT_GT(h.engine().time().frame, 0) << "it played the scene (how many frames depends on the machine)";
}

} // namespace
