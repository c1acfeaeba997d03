/*
 * Picks the data and settings folders from the environment, taking the XDG variable first, then
 * HOME, then a fallback; it only builds paths and creates no folder.
 */
#include "engine/prefs/DataDir.h"

#include "engine/core/Log.h"

#include <cstdlib>

namespace engine {
namespace {

// An unset, empty or relative variable counts as absent, as the XDG base directory rules say.
std::filesystem::path absolute_env(const char* name) {
    const char* value = std::getenv(name);
    // An empty value fails the slash test too, since its first character is the terminator.
    if (value == nullptr || value[0] != '/') return {};
    return value;
}

} // namespace

std::filesystem::path default_data_dir() {
    if (auto xdg = absolute_env("XDG_DATA_HOME"); !xdg.empty()) return xdg / "boomyard";
    if (auto home = absolute_env("HOME"); !home.empty()) return home / ".local" / "share" / "boomyard";
    const std::filesystem::path fallback = "./boomyard-data";
    Log::write("prefs: neither XDG_DATA_HOME nor HOME is set to an absolute path; keeping data in " +
               fallback.string());
    return fallback;
}

std::filesystem::path default_config_dir() {
    if (auto xdg = absolute_env("XDG_CONFIG_HOME"); !xdg.empty()) return xdg / "boomyard";
    if (auto home = absolute_env("HOME"); !home.empty()) return home / ".config" / "boomyard";
    // HOME has failed by now, but XDG_DATA_HOME may still be set and decide the result.
    return default_data_dir();
}

} // namespace engine
