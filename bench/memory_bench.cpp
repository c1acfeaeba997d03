// Peak memory of the windowed game: the kernel's peak resident set of a fresh game process on the
// entry menu and on level 6 of the game scene (the port, the busiest) at every graphics quality,
// 1280 x 720, a new data folder, stopped after kFrames frames; against a bare window (an SDL
// window with its OpenGL context, cleared and swapped as many times: what the window and Mesa's
// software rasteriser cost before the game draws anything) in the same run. Needs a display: run
// it under `xvfb-run -a -s "-screen 0 1280x720x24"`. Target: the game's peak under 150 MB.
// BOOMYARD_BENCH_GAME names another build's binary to measure instead (before and after, alternated).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildRun.h"
#ifdef BOOMYARD_HAS_WINDOW
#include "engine/app/sdl/SdlWindow.h"
#include "engine/render/gl/Gl.h"
#endif

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 60;          ///< frames each run draws before it quits
constexpr const char* kBare = "--bare-window";
constexpr int kGameLevel = 5;        ///< level 6 (indices from 0)

/// The bare window, in a child process of this program: opens, clears and swaps, then quits.
int bare_window() {
#ifdef BOOMYARD_HAS_WINDOW
    engine::SdlWindow window;
    std::string error;
    if (!window.open(engine::WindowOptions{}, error)) return 1;
    window.set_vsync(false);
    for (int i = 0; i < kFrames; ++i) {
        glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window.swap();
    }
    return 0;
#else
    return 1; // a build without a window has nothing to measure
#endif
}

/// Reports the median of the runs' peak resident sets, MB.
void report(benchmark::State& state, std::vector<double> peaks) {
    if (peaks.empty()) return;
    std::sort(peaks.begin(), peaks.end());
    state.counters["peak_MB"] = peaks[peaks.size() / 2];
}

/// The game runs' data folder, new for each run.
fs::path data_dir() { return fs::temp_directory_path() / ("boomyard-memory-bench-" + std::to_string(getpid())); }

void run_each(benchmark::State& state, const std::string& program, const std::vector<std::string>& args) {
    const fs::path data = data_dir();
    std::vector<double> peaks;
    for (auto _ : state) {
        fs::remove_all(data); // a first launch: no saved preferences
        bench::ChildRun run = bench::run_child(program, args);
        if (!run.ok) return state.SkipWithError("the run failed");
        peaks.push_back(run.peak_mb);
    }
    fs::remove_all(data);
    report(state, std::move(peaks));
}

std::vector<std::string> game_args(int quality) {
    return {"--frames", std::to_string(kFrames), "--size", "1280x720", "--quality", std::to_string(quality), "--data-dir", data_dir().string()};
}

void bare(benchmark::State& state) { run_each(state, "/proc/self/exe", {kBare}); }

void menu(benchmark::State& state) { run_each(state, bench::game_binary(), game_args(static_cast<int>(state.range(0)))); }

void level6(benchmark::State& state) {
    std::vector<std::string> args = game_args(static_cast<int>(state.range(0)));
    args.insert(args.end(), {"--level", std::to_string(kGameLevel)});
    run_each(state, bench::game_binary(), args);
}

BENCHMARK(bare)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(menu)->DenseRange(0, 2)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(level6)->DenseRange(0, 2)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kBare) == 0) return bare_window();
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "memory_bench: no display (run it under xvfb-run), or a build without a window\n");
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
