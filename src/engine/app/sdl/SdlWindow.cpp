#include "engine/app/sdl/SdlWindow.h"

#include <cstdlib>

namespace engine {

SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdl_started_) SDL_Quit();
}

namespace {

/// Starts SDL's video. Where the desktop has no session bus, SDL's D-Bus users (the input method,
/// the screensaver) would have libdbus autolaunch one, which spawns a shell search for
/// dbus-launch and waits for it before the window opens; they are told there is none instead
/// (SDL then goes on without them, as it does when the autolaunch fails), for SDL's start only.
bool start_video() {
    constexpr const char* kBus = "DBUS_SESSION_BUS_ADDRESS";
    const bool no_bus = std::getenv(kBus) == nullptr;
    if (no_bus) setenv(kBus, "disabled:", 1);
    const bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (no_bus) unsetenv(kBus);
    return started;
}

} // namespace

bool SdlWindow::open(const WindowOptions& options, std::string& error) {
    if (!start_video()) return error = std::string("SDL cannot start: ") + SDL_GetError(), false;
    sdl_started_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Boomyard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window_) return error = std::string("cannot open a window: ") + SDL_GetError(), false;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError(), false;
    SDL_GL_MakeCurrent(window_, context_);
    return true;
}

bool SdlWindow::set_fullscreen(bool on) {
    return SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

void SdlWindow::set_vsync(bool on) {
    if (!on) {
        SDL_GL_SetSwapInterval(0);
        return;
    }
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1); // adaptive first, plain vsync if not
}

} // namespace engine
