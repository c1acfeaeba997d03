#pragma once
// The engine log: every line goes to stderr, and the most recent kKept are kept, so the scenario
// runner's `log` command and tests can read what was written since they last looked, while a long
// session (the game never reads its log) does not grow with play time; older lines are only in
// stderr.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    static constexpr std::size_t kKept = 2048;    ///< lines kept, the most recent
    static constexpr std::size_t kMaxLine = 16384; ///< bytes kept of a line (cut at a character)

    /// Writes one line (no trailing newline needed).
    static void write(std::string_view line);
    /// The kept lines written since the last call of take(), oldest first; marks them read.
    static std::vector<std::string> take();
    /// Every kept line, oldest first, without marking them read.
    static std::vector<std::string> lines();
    /// Turns the stderr echo off (tests that expect many lines) or on.
    static void set_echo(bool on);
    static void clear();
};

} // namespace engine
