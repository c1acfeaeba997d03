#pragma once
// The SDL window with its OpenGL 3.3 core context; closes both when it goes.
#include <SDL.h>
#include <string>

#include "engine/app/sdl/WindowOptions.h"

namespace engine {

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Opens the window; false with `error` when SDL, the window or the context cannot start.
    bool open(const WindowOptions& options, std::string& error);
    /// Vsync on (adaptive where the driver has it) or off.
    void set_vsync(bool on);

    SDL_Window* window() const { return window_; }
    void* context() const { return context_; }
    /// Window size in window coordinates (events, UI) and in framebuffer pixels (GL).
    void size(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }
    void drawable_size(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }
    void swap() const { SDL_GL_SwapWindow(window_); }
    /// Fills the desktop (borderless) or goes back to a window; false when SDL refuses.
    bool set_fullscreen(bool on);
    bool fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool sdl_started_ = false;
};

} // namespace engine
