// Launch to first frame: the game started as a player starts it (a fresh process, the entry menu,
// a new data folder), timed to its first frame in the window (`shown_ms`, the log line it writes
// then) and to its exit after that frame (the benchmark's time, with the teardown), against the
// bare start of the same program (`--version`: loading and linking, no engine) in the same run.
// `warm` is a player's second and later launches: Mesa's shader cache (where Mesa keeps it, as for
// any program) already holds the game's shaders; `cold` is the very first, each run with an empty
// cache folder of its own. Windowed when a display is there (run it under xvfb-run for a virtual
// one), else headless. Target: < 0.3 s. BOOMYARD_BENCH_GAME names another build's binary to time
// instead (before and after, alternated).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildRun.h"
#include "engine/app/sdl/WindowApp.h"

namespace {

namespace fs = std::filesystem;

/// What the runs of one benchmark took: the children's CPU time and the times to the first frame.
struct Runs {
    double cpu_ms = 0;
    std::vector<double> shown_ms;
};

/// Runs the game with `args` and waits for it; false when it could not start or failed.
bool run_game(std::vector<std::string> args, Runs& runs) {
    bench::ChildRun run = bench::run_child(bench::game_binary(), std::move(args), engine::kFirstFrameShown);
    runs.cpu_ms += run.cpu_ms;
    if (run.seen_ms >= 0) runs.shown_ms.push_back(run.seen_ms);
    return run.ok;
}

/// The counters: the children's CPU time a run and the median time to the first frame shown, ms.
void report(benchmark::State& state, Runs& runs) {
    state.counters["cpu_ms"] = benchmark::Counter(runs.cpu_ms, benchmark::Counter::kAvgIterations);
    if (runs.shown_ms.empty()) return;
    std::sort(runs.shown_ms.begin(), runs.shown_ms.end());
    state.counters["shown_ms"] = runs.shown_ms[runs.shown_ms.size() / 2];
}

/// A folder of this run's own under the temporary folder.
fs::path own_folder(const std::string& what) { return fs::temp_directory_path() / ("boomyard-launch-bench-" + what + std::to_string(getpid())); }

/// One launch to the first frame; with `cold`, Mesa's shader cache starts empty.
void first_frame(benchmark::State& state, bool cold) {
    const fs::path data = own_folder("data"), cache = own_folder("cache");
    std::vector<std::string> args = {"--frames", "1", "--data-dir", data.string()};
    if (!std::getenv("DISPLAY")) args.push_back("--headless");
    if (cold) setenv("MESA_SHADER_CACHE_DIR", cache.c_str(), 1);
    Runs runs, unused;
    if (!cold) run_game(args, unused); // the shaders into the cache, as any earlier launch did
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(data); // a first launch: no saved preferences
        if (cold) fs::remove_all(cache);
        state.ResumeTiming();
        if (!run_game(args, runs)) state.SkipWithError("the game did not run its first frame");
    }
    if (cold) unsetenv("MESA_SHADER_CACHE_DIR");
    report(state, runs);
    fs::remove_all(data);
    fs::remove_all(cache);
}
BENCHMARK_CAPTURE(first_frame, warm, false)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK_CAPTURE(first_frame, cold, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void bare_start(benchmark::State& state) {
    Runs runs;
    for (auto _ : state)
        if (!run_game({"--version"}, runs)) state.SkipWithError("the program did not start");
    report(state, runs);
}
BENCHMARK(bare_start)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
