#include "game/progress/LevelClock.h"

#include <charconv>
#include <cmath>

namespace game::progress {

namespace {

/// Appends `value` (already in its printed form) with a leading "0" when `below_ten`.
void append_part(std::string& out, const char* first, const char* last, bool below_ten) {
    if (below_ten) out += '0';
    out.append(first, last);
}

} // namespace

std::string clock_text(float minutes, float seconds) {
    char buf[32];
    std::string out;
    auto m = std::to_chars(buf, buf + sizeof buf, minutes);
    append_part(out, buf, m.ptr, minutes < 10.0f);
    out += ':';
    const long whole = seconds < 0.0f ? 0L : std::lround(std::floor(std::fmin(seconds, 1e9f)));
    auto s = std::to_chars(buf, buf + sizeof buf, whole);
    append_part(out, buf, s.ptr, seconds < 10.0f);
    return out;
}

} // namespace game::progress
