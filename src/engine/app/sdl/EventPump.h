#pragma once
// Window events into the game: keys, mouse motion, wheel and buttons into Input (the UI layer
// sees each event first and keeps the presses it takes), game pads, focus changes, quit, F12.
#include <SDL.h>
#include <filesystem>
#include <functional>

#include "engine/app/sdl/GamePads.h"

namespace engine {

class Engine;

class EventPump {
public:
    /// `ui` gets every event first and returns true when it takes it (may be empty).
    EventPump(Engine& engine, std::function<bool(const SDL_Event&)> ui) : engine_(&engine), ui_(std::move(ui)) {}

    /// Opens the game pads (their mapping file may lie in `data_dir`).
    void start_pads(const std::filesystem::path& data_dir) { pads_.start(data_dir); }
    /// Handles every waiting event.
    void poll();
    /// Whether the window has the keyboard focus.
    bool focused() const { return focused_; }
    /// True once after the focus went away (the app saves and pauses).
    bool take_focus_lost();
    /// True once after F12 went down.
    bool take_screenshot_request();
    /// True once after F3 went down (the frame-time overlay on or off).
    bool take_overlay_toggle();
    /// True once after F11 or Alt+Enter went down (full screen on or off).
    bool take_fullscreen_toggle();

private:
    void handle(const SDL_Event& e);
    void window_event(const SDL_WindowEvent& e);
    void key_event(const SDL_KeyboardEvent& e);

    Engine* engine_;
    std::function<bool(const SDL_Event&)> ui_;
    GamePads pads_;
    bool focused_ = true;
    bool focus_lost_ = false;
    bool screenshot_ = false;
    bool overlay_ = false;
    bool fullscreen_ = false;
};

/// Applies Input's cursor lock and visibility flags to the window when they change.
class CursorState {
public:
    void apply(bool locked, bool visible);

private:
    int locked_ = -1, visible_ = -1;
};

} // namespace engine
