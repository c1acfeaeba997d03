#include "engine/prefs/BadFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace engine {
namespace {

std::string local_timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
    return text;
}

// The first of "<name>.bad-<time>", "<name>.bad-<time>-2", ... that does not exist.
std::filesystem::path free_name(const std::filesystem::path& file) {
    const std::string base = file.string() + ".bad-" + local_timestamp();
    std::filesystem::path name = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::symlink_status(name, ec).type() != std::filesystem::file_type::not_found; ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

} // namespace

MovedAside move_aside(FileOps& ops, const std::filesystem::path& file) {
    const auto to = free_name(file);
    if (!ops.rename(file, to)) return {{}, std::strerror(errno)};
    return {to, {}};
}

} // namespace engine
