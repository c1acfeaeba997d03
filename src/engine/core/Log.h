#pragma once
// The engine log: every line goes to stderr and is kept, so the scenario runner's `log` command
// and tests can read what was written since they last looked. Only the newest lines are kept,
// so a long session (the game never reads its log) does not grow with play time.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    static constexpr std::size_t kMaxKept = 20000;       ///< lines kept at most; then the oldest go,
    static constexpr std::size_t kKeepAfterDrop = 10000; ///< down to this many, read or not

    /// Writes one line (no trailing newline needed).
    static void write(std::string_view line);
    /// Every line written since the last call of take(), oldest first; clears the list.
    static std::vector<std::string> take();
    /// Every line kept, without clearing.
    static const std::vector<std::string>& lines();
    /// Turns the stderr echo off (tests that expect many lines) or on.
    static void set_echo(bool on);
    static void clear();
};

} // namespace engine
