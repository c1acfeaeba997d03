#include "engine/app/sdl/WindowApp.h"

#include <malloc.h>

#include <iostream>

#include "engine/app/OpenUrl.h"
#include "engine/audio/AudioService.h"
#include "engine/app/sdl/EventPump.h"
#include "engine/app/sdl/Screenshot.h"
#include "engine/app/sdl/SdlWindow.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/SceneRenderer.h"

#if __has_include("engine/ui/imgui/ImGuiLayer.h")
#include "engine/ui/imgui/ImGuiLayer.h"
#define BOOMYARD_HAS_UI_LAYER 1
#endif

namespace engine {
namespace {

constexpr float kCountedFrameTime = 1.0f / 60.0f; ///< frame time of a run with a frame count (reproducible)
constexpr double kOverlayPeriod = 0.5;            ///< seconds of frames the overlay averages over

/// What one windowed run holds; lives for the run.
struct WindowRun {
    WindowRun(Engine& e, const WindowOptions& o) : engine(e), options(o) {}
    Engine& engine;
    const WindowOptions& options;
    SdlWindow window;
    gl::SceneRenderer renderer;
#ifdef BOOMYARD_HAS_UI_LAYER
    ImGuiLayer ui;
#endif
    CursorState cursor;
    bool quality_applied = false;
    Uint64 last_counter = 0;
    double last_frame_seconds = 0;
    const Scene* settled = nullptr; ///< the scene whose start-up memory went back to the system
    bool overlay_on = false;
    bool away = false; ///< stood still for a window without the focus
    FrameStats overlay_frames, benchmark_frames;
    std::string overlay_text;

    bool start();
    void draw();
    void apply_quality();
    /// The full-screen key: flips the display mode through the settings, which the window follows.
    void toggle_display();
    float next_frame_time();
    void save_prefs() const {
        if (options.save_prefs) options.save_prefs();
    }
    void screenshot(const std::filesystem::path& file);
    void count_frame();
    bool benchmark_done() const;
    /// After a scene's first frame: what its load (and the start-up, and the scene before) freed
    /// goes back to the system instead of staying in the process's resident set.
    void settle();
    void finish();
    /// Stops or starts the game for the window's focus; false while it stands still.
    bool follow_focus(bool focused);
};

bool WindowRun::start() {
    std::string error;
    if (!window.open(options, error) || !renderer.init(error)) {
        Log::write("window: " + error);
        return false;
    }
    if (!error.empty()) Log::write("window: " + error);
    // A counted run (tests) and a benchmark go as fast as they can.
    window.set_vsync(options.frames == 0 && options.benchmark_seconds <= 0);
#ifdef BOOMYARD_HAS_UI_LAYER
    if (!ui.init(window.window(), window.context())) Log::write("window: the UI layer did not start; no UI is drawn");
#endif
    set_url_opener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    engine.render_hook = [this] { draw(); };
    last_counter = SDL_GetPerformanceCounter();
    return true;
}

void WindowRun::draw() {
    int dw = 0, dh = 0, ww = 0, wh = 0;
    window.drawable_size(dw, dh);
    window.size(ww, wh);
    renderer.render(engine.scene(), dw, dh);
#ifdef BOOMYARD_HAS_UI_LAYER
    ui.draw(engine.scene(), ww, wh, overlay_on ? std::string_view(overlay_text) : std::string_view());
#endif
}

// The overlay shows the averages of the last half second; a benchmark those of the whole run.
void WindowRun::count_frame() {
    StageTimes t = engine.last_stage_times();
    t.frame = last_frame_seconds;
    const int draw_calls = gl::GpuMesh::take_draw_calls();
    overlay_frames.add(t, draw_calls);
    benchmark_frames.add(t, draw_calls);
    if (overlay_frames.seconds() < kOverlayPeriod) return;
    overlay_text = overlay_frames.summary();
    overlay_frames.reset();
}

bool WindowRun::benchmark_done() const {
    if (options.benchmark_seconds <= 0 || benchmark_frames.seconds() < options.benchmark_seconds) return false;
    std::cout << "benchmark: " << benchmark_frames.frames() << " frames in " << benchmark_frames.seconds() << " s: "
              << benchmark_frames.summary() << "\n";
    return true;
}

// The command line's quality and display mode go in once; after that the window follows the
// settings (a menu changes them).
void WindowRun::apply_quality() {
    auto* settings = engine.scene() ? engine.scene()->service<RenderSettings>() : nullptr;
    if (!settings) return;
    GraphicsSettings& graphics = settings->graphics();
    if (!quality_applied) {
        if (options.quality) graphics.set_quality(*options.quality);
        graphics.set_fullscreen(options.fullscreen);
        quality_applied = true;
    }
    if (graphics.fullscreen() != window.fullscreen() && !window.set_fullscreen(graphics.fullscreen())) {
        Log::write(std::string("window: cannot change the display mode: ") + SDL_GetError());
        graphics.set_fullscreen(window.fullscreen());
    }
}

void WindowRun::toggle_display() {
    auto* settings = engine.scene() ? engine.scene()->service<RenderSettings>() : nullptr;
    if (settings) settings->graphics().set_fullscreen(!window.fullscreen());
    else window.set_fullscreen(!window.fullscreen());
}

float WindowRun::next_frame_time() {
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(now - last_counter) / static_cast<float>(SDL_GetPerformanceFrequency());
    last_counter = now;
    last_frame_seconds = dt;
    return options.frames > 0 ? kCountedFrameTime : dt;
}

void WindowRun::screenshot(const std::filesystem::path& file) {
    int w = 0, h = 0;
    window.drawable_size(w, h);
    std::string error;
    if (write_screenshot(file, w, h, error)) Log::write("screenshot: " + file.string());
    else Log::write("screenshot: " + error);
}

void WindowRun::settle() {
    if (engine.scene() == settled) return;
    settled = engine.scene();
    malloc_trim(0);
}

void WindowRun::finish() {
    engine.render_hook = nullptr;
    set_url_opener(nullptr);
#ifdef BOOMYARD_HAS_UI_LAYER
    ui.shutdown();
#endif
    save_prefs();
}

// A counted run never stands still: under a virtual display nothing ever has the focus.
bool WindowRun::follow_focus(bool focused) {
    const bool stand = !focused && options.frames == 0 && options.pause_on_focus_loss && options.pause_on_focus_loss();
    if (stand != away)
        if (auto* sound = engine.scene() ? engine.scene()->service<AudioService>() : nullptr) sound->device().hold(stand);
    away = stand;
    return !stand;
}

/// One turn of the loop; false once the run should end.
bool run_frame(WindowRun& run, EventPump& events, int& frame) {
    events.poll();
    if (events.take_focus_lost()) run.save_prefs();
    if (!run.follow_focus(events.focused())) {
        SDL_WaitEventTimeout(nullptr, 100);
        run.next_frame_time();
        return !run.engine.quit_requested();
    }
    run.apply_quality();
    Input& in = run.engine.input();
    run.cursor.apply(in.cursor_locked(), in.cursor_visible());
    if (run.options.script) run.options.script();
    run.engine.frame(run.next_frame_time());
    ++frame;
    if (events.take_overlay_toggle()) run.overlay_on = !run.overlay_on;
    if (events.take_fullscreen_toggle()) run.toggle_display();
    run.count_frame();
    run.settle();
    bool last = (run.options.frames > 0 && frame >= run.options.frames) || run.benchmark_done();
    if (last && !run.options.screenshot.empty()) run.screenshot(run.options.screenshot);
    if (events.take_screenshot_request()) run.screenshot(next_screenshot_file(run.options.data_dir));
    run.window.swap();
    if (frame == 1) Log::write(kFirstFrameShown);
    return !last && !run.engine.quit_requested();
}

} // namespace

int run_window(Engine& engine, const WindowOptions& options) {
    WindowRun run(engine, options);
    if (!run.start()) return 1;
#ifdef BOOMYARD_HAS_UI_LAYER
    EventPump events(engine, [&run](const SDL_Event& e) { return run.ui.process_event(e); });
#else
    EventPump events(engine, nullptr);
#endif
    events.start_pads(options.data_dir);
    for (int frame = 0; run_frame(run, events, frame);) {
    }
    run.finish();
    return 0;
}

} // namespace engine
