// A headless run of the whole game, as a player plays it: every playthrough script of
// tests/game/playthrough replayed through the scenario runner with every component registered and
// the sound silent (the crane yard, the levels of the game scene, the machines' yards); and the
// busiest scenes of the content folder standing idle.
// Reports the time a frame, the real-time factor (frame time 1/60 s over the time a frame takes,
// target >= 1000 on one core) and the heap allocations a frame, Bullet's included, on average and
// at the worst frame. The time a frame (us_per_frame, realtime_x) is the whole replay's over its
// frames, the script's scene loads and commands included; play_us_per_frame and play_realtime_x
// are the frames' own, those that load a scene (a menu's button) left out; the frames after each scene load up to its first physics step are left out
// of the allocation figures (a load builds the scene, and the first step builds its Bullet
// objects). Clips are synthesised once a process, at their first play; the playthrough makes them
// all first, and replays its script once uncounted, as a process that has played before would
// have them. BOOMYARD_ALLOC_TRACE=1 prints
// where each counted allocation comes from (CountingAllocator.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CountingAllocator.h"
#include "engine/app/ScenarioRunner.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/core/Log.h"
#include "engine/runtime/GameConfig.h"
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
    engine::register_config(*e, engine::ContentDir(kSource / "content"));
    e->set_scene_factory(engine::content_scene_factory(engine::ContentDir(kSource / "content")));
    return e;
}

using Clock = std::chrono::steady_clock;

/// Allocation and time figures over the frames a runner runs (by `step`, `until`, ...), script
/// commands between them left out.
struct FrameAllocations {
    long frames = 0, counted = 0, allocations = 0, worst = 0;
    long before = 0;        // the count when the frame began
    bool after_load = true; ///< a fresh scene has not yet taken its first physics step
    double began_at = 0.0;  // fixed time when the frame began
    long played = 0;        ///< frames that loaded no scene
    Clock::duration play_time{}; ///< their time
    bool loads = false;     // the frame under way loads a scene
    Clock::time_point began{};

    void watch(engine::ScenarioRunner& runner) {
        engine::Engine& e = runner.engine();
        e.scene_loaded_hook = [this](engine::Scene&) {
            after_load = true;
            bench::trace(false); // a load inside a frame (a menu button) is not counted, nor traced
        };
        runner.frame_watch = [this, &e](bool starts) { starts ? begin(e) : end(e); };
    }
    void begin(const engine::Engine& e) {
        began_at = e.time().fixed_now;
        loads = !e.pending_load().empty();
        bench::trace(!after_load && !loads); // a frame that loads is not counted
        before = bench::allocation_count();
        began = Clock::now();
    }
    void end(const engine::Engine& e) {
        const Clock::duration took = Clock::now() - began;
        const long made = bench::allocation_count() - before;
        if (!loads && !after_load) {
            ++played;
            play_time += took;
        }
        bench::trace(false);
        ++frames;
        if (!after_load) {
            ++counted;
            allocations += made;
            worst = std::max(worst, made);
        }
        after_load = after_load && e.time().fixed_now == began_at;
    }
};

void report(benchmark::State& state, const FrameAllocations& counts) {
    const double frames = double(counts.frames);
    bench::trace(false);
    state.counters["us_per_frame"] = benchmark::Counter(frames * 1e-6, benchmark::Counter::kIsRate |
                                                                                   benchmark::Counter::kInvert);
    state.counters["realtime_x"] = benchmark::Counter(frames * kFrameTime, benchmark::Counter::kIsRate);
    const double play_seconds = std::chrono::duration<double>(counts.play_time).count();
    if (counts.played > 0 && play_seconds > 0) {
        state.counters["play_us_per_frame"] = 1e6 * play_seconds / double(counts.played);
        state.counters["play_realtime_x"] = double(counts.played) * kFrameTime / play_seconds;
    }
    state.counters["allocs_per_frame"] = double(counts.allocations) / double(std::max(counts.counted, 1L));
    state.counters["allocs_worst_frame"] = double(counts.worst);
}

/// A fresh engine set up as main sets it up, and a runner for it with the playthrough test's checks.
struct Replay {
    std::unique_ptr<engine::Engine> e = game_engine();
    std::ostringstream out, err;
    engine::ScenarioRunner runner{*e, kFrameTime, out};

    Replay() { playthrough::add_checks(runner); }
    bool run(const std::string& text, const fs::path& script) { return runner.run(text, script.string(), err) == 0; }
};

/// The playthrough script `name`.play, replayed once an iteration by a fresh engine. A first
/// replay is not counted: what grows once a process to what the script needs (Bullet's lists,
/// the kept blocks; the clips, made first) has grown, as in a process that has played before.
void playthrough(benchmark::State& state, const std::string& name) {
    engine::Log::set_echo(false);
    const std::atomic<bool> never{false};
    engine::ClipLibrary().preload(never);
    const fs::path script = kSource / "tests/game/playthrough" / (name + ".play");
    const std::string text = read(script);
    if (Replay first; !first.run(text, script)) return state.SkipWithError(first.err.str().c_str());
    engine::Log::clear();
    FrameAllocations counts;
    for (auto _ : state) {
        state.PauseTiming();
        auto replay = std::make_unique<Replay>();
        counts.watch(replay->runner);
        state.ResumeTiming();
        if (!replay->run(text, script)) return state.SkipWithError(replay->err.str().c_str());
        state.PauseTiming();
        replay.reset();
        engine::Log::clear();
        state.ResumeTiming();
    }
    report(state, counts);
}

/// Scene `name` standing still after a second of settling: the cost of a frame of the scene itself.
void idle_scene(benchmark::State& state, const char* name) {
    engine::Log::set_echo(false);
    const std::atomic<bool> never{false};
    engine::ClipLibrary().preload(never);
    auto e = game_engine();
    if (!e->load_scene_now(name)) return state.SkipWithError("the scene does not load");
    std::ostringstream out;
    engine::ScenarioRunner runner(*e, kFrameTime, out);
    runner.step(60);
    FrameAllocations counts;
    counts.after_load = false;
    counts.watch(runner);
    for (auto _ : state) runner.step(1);
    report(state, counts);
    engine::Log::clear();
}
BENCHMARK_CAPTURE(idle_scene, crane_yard, "crane_yard")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(idle_scene, cargo_yard, "cargo_yard")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(idle_scene, drive_yard, "drive_yard")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(idle_scene, oyun, "oyun")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(idle_scene, loader_yard, "loader_yard")->Unit(benchmark::kMicrosecond);

/// Every playthrough script, the crane yard's three times, the others once or twice.
void register_playthroughs() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kSource / "tests/game/playthrough"))
        if (entry.path().extension() == ".play") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const int iterations = name == "crane_yard" ? 3 : name.starts_with("level0") ? 2 : 1;
        benchmark::RegisterBenchmark(("playthrough/" + name).c_str(), playthrough, name)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations);
    }
}

} // namespace

int main(int argc, char** argv) {
    register_playthroughs();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
