#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
struct LogState {
    std::vector<std::string> kept;
    std::size_t first_unread = 0;
    bool echo = true;
};
LogState& state() {
    static LogState s;
    return s;
}

/// Drops the oldest lines, read or not, down to Log::kKeepAfterDrop.
void drop_oldest(LogState& s) {
    const std::size_t gone = s.kept.size() - Log::kKeepAfterDrop;
    s.kept.erase(s.kept.begin(), s.kept.begin() + static_cast<long>(gone));
    s.first_unread = s.first_unread > gone ? s.first_unread - gone : 0;
}
} // namespace

void Log::write(std::string_view line) {
    auto& s = state();
    if (s.echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    s.kept.emplace_back(line);
    if (s.kept.size() > kMaxKept) drop_oldest(s);
}

std::vector<std::string> Log::take() {
    auto& s = state();
    std::vector<std::string> out(s.kept.begin() + static_cast<long>(s.first_unread), s.kept.end());
    s.first_unread = s.kept.size();
    return out;
}

const std::vector<std::string>& Log::lines() { return state().kept; }
void Log::set_echo(bool on) { state().echo = on; }
void Log::clear() {
    state().kept.clear();
    state().first_unread = 0;
}

} // namespace engine
