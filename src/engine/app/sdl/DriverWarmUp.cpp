#include "engine/app/sdl/DriverWarmUp.h"

#include <dlfcn.h>
#include <limits.h>

#include <cstdlib>
#include <string>

#include "engine/core/Background.h"

namespace engine {
namespace {

constexpr const char* kGlx = "libGLX_mesa.so.0";   ///< the GLX library of Mesa's drivers
constexpr const char* kDriver = "swrast_dri.so";   ///< its driver for windows without a GPU (all of its drivers are one file)

/// The folder Mesa loads its drivers from: LIBGL_DRIVERS_PATH's first entry, else dri/ beside
/// the GLX library.
std::string driver_folder(void* glx) {
    if (const char* path = std::getenv("LIBGL_DRIVERS_PATH"); path && *path) {
        std::string first(path);
        return first.substr(0, first.find(':'));
    }
    char origin[PATH_MAX] = {};
    if (dlinfo(glx, RTLD_DI_ORIGIN, origin) != 0) return {};
    return std::string(origin) + "/dri";
}

/// Loads both as Mesa does (the handles stay open for the process: Mesa opens them again).
void load() {
    void* glx = dlopen(kGlx, RTLD_NOW | RTLD_LOCAL);
    if (!glx) return;
    const std::string folder = driver_folder(glx);
    if (!folder.empty()) dlopen((folder + "/" + kDriver).c_str(), RTLD_NOW | RTLD_GLOBAL);
}

} // namespace

DriverWarmUp::DriverWarmUp() : loading_(in_background(load)) {}

void DriverWarmUp::wait() {
    if (loading_.valid()) loading_.get();
}

} // namespace engine
