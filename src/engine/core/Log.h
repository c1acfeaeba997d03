#pragma once
// The engine log: every line goes to stderr and is kept, so the scenario runner's `log` command
// and tests can read what was written since they last looked.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    /// Writes one line (no trailing newline needed).
    static void write(std::string_view line);
    /// Every line written since the last call of take(), oldest first; clears the list.
    static std::vector<std::string> take();
    /// Every line kept so far, without clearing.
    static const std::vector<std::string>& lines();
    /// Turns the stderr echo off (tests that expect many lines) or on.
    static void set_echo(bool on);
    static void clear();
};

} // namespace engine
