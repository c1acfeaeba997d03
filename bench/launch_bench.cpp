// Launch to first frame: the game started as a player starts it (a fresh process, the entry menu,
// a new data folder) and stopped after its first frame, against the bare start of the same
// program (`--version`: loading and linking, no engine) measured in the same run. Windowed when
// a display is there (run it under xvfb-run for a virtual one), else headless. Target: < 0.3 s.
// BOOMYARD_BENCH_GAME names another build's binary to time instead (before and after, alternated).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildRun.h"

namespace {

namespace fs = std::filesystem;

/// Runs the game with `args` and waits for it; false when it could not start or failed. Adds the
/// child's CPU time (all threads, ms) to `cpu_ms`: steadier than the wall clock on a busy machine.
bool run_game(std::vector<std::string> args, double& cpu_ms) {
    bench::ChildRun run = bench::run_child(bench::game_binary(), std::move(args));
    cpu_ms += run.cpu_ms;
    return run.ok;
}

/// The counter of the children's CPU time a run, ms.
benchmark::Counter cpu_counter(double cpu_ms) { return benchmark::Counter(cpu_ms, benchmark::Counter::kAvgIterations); }

void first_frame(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / ("boomyard-launch-bench-" + std::to_string(getpid()));
    std::vector<std::string> args = {"--frames", "1", "--data-dir", data.string()};
    if (!std::getenv("DISPLAY")) args.push_back("--headless");
    double cpu_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(data); // a first launch: no saved preferences
        state.ResumeTiming();
        if (!run_game(args, cpu_ms)) state.SkipWithError("the game did not run its first frame");
    }
    state.counters["cpu_ms"] = cpu_counter(cpu_ms);
    fs::remove_all(data);
}
BENCHMARK(first_frame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void bare_start(benchmark::State& state) {
    double cpu_ms = 0;
    for (auto _ : state)
        if (!run_game({"--version"}, cpu_ms)) state.SkipWithError("the program did not start");
    state.counters["cpu_ms"] = cpu_counter(cpu_ms);
}
BENCHMARK(bare_start)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
