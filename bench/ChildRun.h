#pragma once
// Runs a program as a fresh process, quiet, and waits for it: whether it ran to a clean exit and
// the peak resident set and CPU time the kernel counted for it (for the launch and memory benchmarks).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

struct ChildRun {
    bool ok = false;       ///< started and exited with status 0
    double peak_mb = 0.0;  ///< the child's peak resident set, MB (2^20 bytes)
    double cpu_ms = 0.0;   ///< CPU time of all its threads, user and system, ms
};

/// The game binary the benchmarks start: BOOMYARD_BENCH_GAME when set (another build, to
/// alternate it with this one's on a busy machine), else this build's.
inline std::string game_binary() {
    const char* other = std::getenv("BOOMYARD_BENCH_GAME");
    return other && *other ? other : BOOMYARD_BINARY;
}

/// Runs `program` with `args`, its output thrown away.
inline ChildRun run_child(const std::string& program, std::vector<std::string> args) {
    args.insert(args.begin(), program);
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
    rusage usage{};
    ChildRun run;
    run.ok = started && wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0; // the kernel counts KiB
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3; };
    run.cpu_ms = ms(usage.ru_utime) + ms(usage.ru_stime);
    return run;
}

} // namespace bench
