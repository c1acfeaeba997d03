// A headless run of the whole game, as a player plays it: the crane yard's playthrough script
// (tests/game/playthrough/crane_yard.play) replayed through the scenario runner with every
// component registered and the sound silent; and each scene of the content folder standing idle.
// Reports the time a frame, the real-time factor (frame time 1/60 s over the time a frame takes,
// target >= 1000 on one core) and the heap allocations a frame, on average and at the worst
// frame; the frames after each scene load up to its first physics step are left out of the
// allocation figures (a load builds the scene, and the first step builds its Bullet objects).
// Clips are synthesised once a process, at their first play; the playthrough makes them all
// first, as a process that has played before would have them. BOOMYARD_ALLOC_TRACE=1 prints
// where each counted allocation comes from (CountingAllocator.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CountingAllocator.h"
#include "engine/app/ScenarioRunner.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/core/Log.h"
#include "engine/runtime/SceneLoader.h"
#include "game/playthrough/ScriptChecks.h"
#include "register_all.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrameTime = 1.0f / 60.0f;
const fs::path kSource = BOOMYARD_SOURCE_DIR;

std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// An engine set up as main sets it up for a muted headless run.
std::unique_ptr<engine::Engine> game_engine() {
    auto e = std::make_unique<engine::Engine>();
    engine::register_audio(*e, {.mute = true, .headless = true, .wav_path = ""});
    register_all(*e);
    e->set_scene_factory(engine::content_scene_factory(engine::ContentDir(kSource / "content")));
    return e;
}

/// Allocation figures over the frames of a run.
struct FrameAllocations {
    long frames = 0, allocations = 0, worst = 0;
    bool after_load = true; ///< a fresh scene has not yet taken its first physics step

    void frame(engine::ScenarioRunner& runner) {
        const double stepped = runner.engine().time().fixed_now;
        const long before = bench::allocation_count();
        {
            const bench::TraceScope trace(!after_load);
            runner.step(1);
        }
        const long made = bench::allocation_count() - before;
        if (after_load) {
            after_load = runner.engine().time().fixed_now == stepped;
            return;
        }
        ++frames;
        allocations += made;
        worst = std::max(worst, made);
    }
};

/// `step N` one frame at a time, counting each frame's allocations; `load` marks the next frame.
void count_frames(engine::ScenarioRunner& runner, FrameAllocations& counts, long& frames) {
    runner.set_command("step", [&](engine::ScenarioRunner& r, const std::vector<std::string>& args, std::string&) {
        const int n = std::stoi(args.at(0));
        for (int i = 0; i < n; ++i) counts.frame(r);
        frames += n;
        return true;
    });
    runner.set_command("load", [&](engine::ScenarioRunner& r, const std::vector<std::string>& args, std::string& error) {
        counts.after_load = true;
        return r.engine().load_scene_now(args.at(0)) || (error = "cannot load " + args.at(0), false);
    });
}

void report(benchmark::State& state, const FrameAllocations& counts, long frames) {
    state.counters["us_per_frame"] = benchmark::Counter(double(frames) * 1e-6, benchmark::Counter::kIsRate |
                                                                                   benchmark::Counter::kInvert);
    state.counters["realtime_x"] = benchmark::Counter(double(frames) * kFrameTime, benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = double(counts.allocations) / double(std::max(counts.frames, 1L));
    state.counters["allocs_worst_frame"] = double(counts.worst);
}

void crane_playthrough(benchmark::State& state) {
    engine::Log::set_echo(false);
    engine::ClipLibrary().preload();
    const fs::path script = kSource / "tests/game/playthrough/crane_yard.play";
    const std::string text = read(script);
    FrameAllocations counts;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = game_engine();
        std::ostringstream out, err;
        engine::ScenarioRunner runner(*e, kFrameTime, out);
        playthrough::add_checks(runner);
        count_frames(runner, counts, frames);
        state.ResumeTiming();
        if (runner.run(text, script.string(), err) != 0) state.SkipWithError(err.str().c_str());
        state.PauseTiming();
        e.reset();
        engine::Log::clear();
        state.ResumeTiming();
    }
    report(state, counts, frames);
}
BENCHMARK(crane_playthrough)->Unit(benchmark::kMillisecond)->Iterations(3);

/// Scene `name` standing still after a second of settling: the cost of a frame of the scene itself.
void idle_scene(benchmark::State& state, const char* name) {
    engine::Log::set_echo(false);
    auto e = game_engine();
    if (!e->load_scene_now(name)) return state.SkipWithError("the scene does not load");
    std::ostringstream out;
    engine::ScenarioRunner runner(*e, kFrameTime, out);
    for (int i = 0; i < 60; ++i) runner.step(1);
    FrameAllocations counts;
    counts.after_load = false;
    long frames = 0;
    for (auto _ : state) {
        counts.frame(runner);
        ++frames;
    }
    report(state, counts, frames);
    engine::Log::clear();
}
BENCHMARK_CAPTURE(idle_scene, crane_yard, "crane_yard")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(idle_scene, cargo_yard, "cargo_yard")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(idle_scene, drive_yard, "drive_yard")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(idle_scene, oyun, "oyun")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(idle_scene, loader_yard, "loader_yard")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
