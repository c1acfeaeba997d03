// Launch to first frame: the game started as a player starts it (a fresh process, the entry menu,
// a new data folder) and stopped after its first frame, against the bare start of the same
// program (`--version`: loading and linking, no engine) measured in the same run. Windowed when
// a display is there (run it under xvfb-run for a virtual one), else headless. Target: < 0.3 s.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

/// Runs the game with `args` and waits for it; false when it could not start or failed.
bool run_game(std::vector<std::string> args) {
    args.insert(args.begin(), BOOMYARD_BINARY);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    return started && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void first_frame(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / "boomyard-launch-bench";
    std::vector<std::string> args = {"--frames", "1", "--data-dir", data.string()};
    if (!std::getenv("DISPLAY")) args.push_back("--headless");
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(data); // a first launch: no saved preferences
        state.ResumeTiming();
        if (!run_game(args)) state.SkipWithError("the game did not run its first frame");
    }
    fs::remove_all(data);
}
BENCHMARK(first_frame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void bare_start(benchmark::State& state) {
    for (auto _ : state)
        if (!run_game({"--version"})) state.SkipWithError("the program did not start");
}
BENCHMARK(bare_start)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
