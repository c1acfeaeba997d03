#pragma once
// Draws the scene's UI canvas with Dear ImGui over the rendered frame, and feeds the canvas the
// window's pointer, touch and typing events. Only ImGui's draw lists and its OpenGL 3 renderer
// are used, drawn by UiRenderer: no ImGui widgets, and ImGui never touches the cursor or reads input itself.
#include <SDL.h>
#include <string_view>

#include <future>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/ui/imgui/UiFonts.h"
#include "engine/ui/imgui/UiRenderer.h"

namespace engine {

class Scene;
class UiCanvas;

class ImGuiLayer {
public:
    /// Loads the UI's typeface and starts baking its atlas on a thread of its own, so the glyphs
    /// are ready, or nearly, by the time the window is open and init() runs.
    ImGuiLayer();
    /// Sets up ImGui for `window` and its current OpenGL 3.3 `gl_context` (once); false when the
    /// GL renderer cannot start (the reason is logged).
    bool init(SDL_Window* window, void* gl_context);
    void shutdown();
    /// Passes a window event to the canvas drawn last. True when the UI takes it: a press on a
    /// UI element, or keys and text while an input field has the keyboard.
    bool process_event(const SDL_Event& event);
    /// Draws `scene`'s canvas over the frame for a window of `window_w` x `window_h` pixels,
    /// and `overlay` (the frame-time figures; empty: none) in a box at the top left.
    void draw(Scene* scene, int window_w, int window_h, std::string_view overlay = {});

private:
    bool pointer_event(UiCanvas& canvas, const SDL_Event& event);
    bool key_event(UiCanvas& canvas, const SDL_Event& event);
    void follow_text_input(const UiCanvas* canvas);
    void begin_frame(int window_w, int window_h);
    void draw_overlay(std::string_view text);
    void end_frame();

    SDL_Window* window_ = nullptr;
    bool ready_ = false;
    bool text_input_on_ = false;
    Uint64 last_counter_ = 0;
    UiFonts fonts_;
    ImFontAtlas atlas_;              // ImGui's context borrows it
    std::future<void> atlas_baked_; // goes first: the bake uses atlas_
    std::optional<UiRenderer> renderer_;
    Weak<UiCanvas> canvas_;  // the canvas drawn last; events go to it
};

} // namespace engine
