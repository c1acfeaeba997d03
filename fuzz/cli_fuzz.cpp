// Fuzz target: the command line. The input is the arguments, one a line. The options parse with
// every value in its range, or the run stops with exit code 2 and a one-line error; nothing may
// crash or hang.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Options.h"
#include "engine/core/Time.h"

namespace {

constexpr std::size_t kMostArguments = 32;

std::vector<std::string> arguments(std::string_view text) {
    std::vector<std::string> args{"boomyard"};
    while (!text.empty() && args.size() <= kMostArguments) {
        const std::size_t end = text.find('\n');
        args.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return args;
}

/// Whether the parsed values are the ones the game can run with.
bool sane(const engine::AppOptions& o) {
    const bool dt = o.fixed_dt > 0.0f && o.fixed_dt <= engine::Time::kMaxFrameTime;
    const bool bench = o.benchmark == 0.0 || (o.benchmark >= 0.1 && o.benchmark <= 3600.0);
    const bool counts = (!o.frames || *o.frames >= 0) && (!o.level || *o.level >= 0);
    const bool quality = !o.quality || (*o.quality >= 0 && *o.quality <= 2);
    const bool size = !o.size || (o.size->width > 0 && o.size->height > 0);
    return dt && bench && counts && quality && size;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> args = arguments({reinterpret_cast<const char*>(data), size});
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    const auto parsed = engine::parse_options(static_cast<int>(argv.size()), argv.data(), out, err);
    if (const int* code = std::get_if<int>(&parsed)) {
        const std::string said = err.str();
        if (*code == engine::kExitBadInput && (said.empty() || said.find('\n') != said.size() - 1)) std::abort();
        if (*code != engine::kExitBadInput && (*code != 0 || !said.empty())) std::abort();
        return 0;
    }
    if (!sane(std::get<engine::AppOptions>(parsed))) std::abort();
    return 0;
}
