#pragma once
// Runs a program as a fresh process, quiet, and waits for it: whether it ran to a clean exit, the
// peak resident set and CPU time the kernel counted for it, and when it first wrote a given line to
// stderr (for the launch and memory benchmarks).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

struct ChildRun {
    bool ok = false;       ///< started and exited with status 0
    double peak_mb = 0.0;  ///< the child's peak resident set, MB (2^20 bytes)
    double cpu_ms = 0.0;   ///< CPU time of all its threads, user and system, ms
    double seen_ms = -1.0; ///< from the start to the first stderr line holding the watched text, ms (-1: none)
};

/// The game binary the benchmarks start: BOOMYARD_BENCH_GAME when set (another build, to
/// alternate it with this one's on a busy machine), else this build's.
inline std::string game_binary() {
    const char* other = std::getenv("BOOMYARD_BENCH_GAME");
    return other && *other ? other : BOOMYARD_BINARY;
}

using Clock = std::chrono::steady_clock;

/// Reads `fd` to its end; the time from `start` to the first line holding `watch`, ms (-1: none).
inline double watch_lines(int fd, const std::string& watch, Clock::time_point start) {
    std::string text;
    double seen = -1.0;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        if (seen >= 0) continue;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.find(watch) != std::string::npos)
            seen = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        else if (const auto end = text.rfind('\n'); end != std::string::npos)
            text.erase(0, end + 1); // whole lines without it are done with
    }
    return seen;
}

/// Runs `program` with `args`, its output thrown away; with a `watch` text its stderr is read
/// for the first line holding it.
inline ChildRun run_child(const std::string& program, std::vector<std::string> args, const std::string& watch = {}) {
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int err[2] = {-1, -1};
    const bool watching = !watch.empty() && pipe2(err, O_CLOEXEC) == 0;
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    if (watching) posix_spawn_file_actions_adddup2(&quiet, err[1], 2);
    else posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const bool started = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    ChildRun run;
    if (watching) {
        close(err[1]);
        if (started) run.seen_ms = watch_lines(err[0], watch, start);
        close(err[0]);
    }
    int status = 0;
    rusage usage{};
    run.ok = started && wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0; // the kernel counts KiB
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3; };
    run.cpu_ms = ms(usage.ru_utime) + ms(usage.ru_stime);
    return run;
}

} // namespace bench
