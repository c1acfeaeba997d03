#pragma once
// How the window build runs: window size and mode, graphics quality, how many frames, a
// screenshot at the end, and the hooks the app fills in.
#include <filesystem>
#include <functional>
#include <optional>

namespace engine {

struct WindowOptions {
    bool fullscreen = false;           ///< desktop-sized borderless window instead of a window
    int width = 1280;                  ///< window width, pixels
    int height = 720;                  ///< window height, pixels
    std::optional<int> quality;        ///< graphics quality 0..2 to start with; unset keeps the engine's
    int frames = 0;                    ///< frames to run, then quit; 0 runs until quit
    std::filesystem::path screenshot;  ///< PNG written after the last frame (needs frames > 0)
    std::filesystem::path data_dir;    ///< F12 screenshots go to <data_dir>/screenshots/
    /// Whether to stop the game (and its sound) while the window has no focus; asked each time.
    std::function<bool()> pause_on_focus_loss = [] { return true; };
    double benchmark_seconds = 0;      ///< > 0: run this long, print the frame-time figures, quit
    /// Called every frame before the engine's frame (the scenario runner); optional.
    std::function<void()> script;
    /// Called on quit and when the window loses focus (saves the preferences store).
    std::function<void()> save_prefs;
};

} // namespace engine
