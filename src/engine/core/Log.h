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

    static constexpr std::size_t kPartsRoom = 256; ///< bytes of a line put together by write_parts

    /// Writes one line (no trailing newline needed).
    static void write(std::string_view line);
    /// Writes one line put together from `parts`, texts and whole numbers (appended with no
    /// separator, as in "Kargo Bırakıldı3"), in place rather than on the heap; cut at kPartsRoom.
    template <class... Parts> static void write_parts(const Parts&... parts) {
        char line[kPartsRoom];
        std::size_t used = 0;
        (append(line, used, parts), ...);
        write(std::string_view(line, used));
    }
    /// The kept lines written since the last call of take(), oldest first; marks them read.
    static std::vector<std::string> take();
    /// Every kept line, oldest first, without marking them read.
    static std::vector<std::string> lines();
    /// Turns the stderr echo off (tests that expect many lines) or on.
    static void set_echo(bool on);
    static void clear();

private:
    /// Appends what fits of `text` (whole characters) to the `used` bytes of `line`.
    static void append(char (&line)[kPartsRoom], std::size_t& used, std::string_view text);
    static void append(char (&line)[kPartsRoom], std::size_t& used, long number);
};

} // namespace engine
