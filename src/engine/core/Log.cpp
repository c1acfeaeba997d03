#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>

namespace engine {
namespace {
// A ring of kKept lines: line n of the run sits in slot n % kKept, whose room is reused, so a
// line takes no heap unless it is longer than the slot's. A
// slot that held a very long line gives its room back when a short one replaces it.
constexpr std::size_t kRoomy = 1024; // a slot's room kept for the next line, bytes
constexpr std::size_t kLineRoom = 80; // every slot's room from the start (about 160 KiB in all), bytes

// Slots with room from the start, so a line of play (a delivery, a coupling) takes no heap before
// the ring has gone round either.
std::vector<std::string> made_ring() {
    std::vector<std::string> ring(Log::kKept);
    for (std::string& slot : ring) slot.reserve(kLineRoom);
    return ring;
}

struct LogState {
    std::vector<std::string> ring = made_ring();
    std::uint64_t written = 0; // lines written since the start or the last clear()
    std::uint64_t read = 0;    // lines handed out by take()
    bool echo = true;
};
LogState& state() {
    static LogState s;
    return s;
}

std::uint64_t first_kept(const LogState& s) { return s.written > Log::kKept ? s.written - Log::kKept : 0; }

std::vector<std::string> kept_from(const LogState& s, std::uint64_t first) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(s.written - first));
    for (std::uint64_t n = first; n < s.written; ++n) out.push_back(s.ring[n % Log::kKept]);
    return out;
}

// At most kMaxLine bytes, not ending inside a UTF-8 character.
std::string_view cut(std::string_view line) {
    if (line.size() <= Log::kMaxLine) return line;
    std::size_t n = Log::kMaxLine;
    while (n > 0 && (static_cast<unsigned char>(line[n]) & 0xC0) == 0x80) --n;
    return line.substr(0, n);
}
} // namespace

void Log::write(std::string_view line) {
    auto& s = state();
    if (s.echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::string& slot = s.ring[s.written++ % kKept];
    const std::string_view kept = cut(line);
    if (slot.capacity() > kRoomy && kept.size() <= kRoomy) slot = std::string(kept);
    else slot.assign(kept);
}

void Log::append(char (&line)[kPartsRoom], std::size_t& used, std::string_view text) {
    std::size_t n = std::min(text.size(), kPartsRoom - used);
    while (n < text.size() && n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    std::copy_n(text.data(), n, line + used);
    used += n;
}

void Log::append(char (&line)[kPartsRoom], std::size_t& used, long number) {
    const auto [end, error] = std::to_chars(line + used, line + kPartsRoom, number);
    if (error == std::errc()) used = static_cast<std::size_t>(end - line);
}

std::vector<std::string> Log::take() {
    auto& s = state();
    std::vector<std::string> out = kept_from(s, std::max(s.read, first_kept(s)));
    s.read = s.written;
    return out;
}

std::vector<std::string> Log::lines() { return kept_from(state(), first_kept(state())); }
void Log::set_echo(bool on) { state().echo = on; }
void Log::clear() {
    state().written = 0;
    state().read = 0;
}

} // namespace engine
