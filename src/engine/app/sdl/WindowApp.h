#pragma once
// The window build's main loop: an SDL2 window with an OpenGL 3.3 core context, events into the
// engine's input and the UI canvas, the engine's frames, the scene drawn and the UI over it.
#include "engine/app/sdl/WindowOptions.h"

namespace engine {

class Engine;

/// The log line written once the first frame is in the window (the launch benchmark waits for it).
inline constexpr const char* kFirstFrameShown = "window: first frame shown";

/// Runs until Engine::quit(), the window is closed, or `options.frames` have run. Returns 0, or
/// 1 when the window or GL context cannot be made (with a log line saying why).
int run_window(Engine& engine, const WindowOptions& options);

} // namespace engine
