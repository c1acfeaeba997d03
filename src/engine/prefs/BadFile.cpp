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

// The first of "<name>.bad-<time>", "<name>.bad-<time>-2", ... that does not exist. Any answer
// but "no such file" (no search permission, a name too long) ends the search with the reason.
MovedAside free_name(const std::filesystem::path& file) {
    const std::string base = file.string() + ".bad-" + local_timestamp();
    std::filesystem::path name = base;
    for (int n = 2;; ++n) {
        std::error_code ec;
        const auto type = std::filesystem::symlink_status(name, ec).type();
        if (type == std::filesystem::file_type::not_found) return {name, {}};
        if (ec) return {{}, "cannot check whether " + name.string() + " is free: " + ec.message()};
        name = base + "-" + std::to_string(n);
    }
}

} // namespace

MovedAside move_aside(FileOps& ops, const std::filesystem::path& file) {
    MovedAside free = free_name(file);
    if (free.to.empty()) return free;
    if (!ops.rename(file, free.to)) return {{}, std::strerror(errno)};
    return free;
}

} // namespace engine
