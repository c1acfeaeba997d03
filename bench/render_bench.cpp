// Frames per second of the yard demo scene, the game's heavier scenes (crane_yard, drive_yard,
// the game scene oyun on level 6) and a yard dressed with two hundred props (PropsYard.h) at 1280 x 720 and every graphics quality (Mesa's llvmpipe under Xvfb on a machine
// without a GPU), against an empty frame (clear and swap) in the same run and window size. Needs a display: run it under `xvfb-run -a -s "-screen 0 1280x720x24"`; without one it
// says so and measures nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>

#ifdef BOOMYARD_HAS_WINDOW
#include "engine/app/sdl/SdlWindow.h"
#include "engine/app/sdl/WindowHeap.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/runtime/Engine.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/SceneRenderer.h"
#include "engine/runtime/SceneLoader.h"
#include "game/progress/PrefKeys.h"
#include "register_all.h"
#include "PropsYard.h"
#if __has_include("engine/ui/imgui/ImGuiLayer.h")
#include "engine/ui/imgui/ImGuiLayer.h"
#define BENCH_UI 1
#endif

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr const char* kScenes[] = {"yard", "crane_yard", "drive_yard", "oyun", "props_yard"};
constexpr int kSceneCount = 5;
constexpr const char* kPropsYard = "props_yard"; ///< made by PropsYard.h, not read from content/
constexpr int kBusiestLevel = 5; ///< the game scene's level shown: level 6, the port, its most draws
double g_empty_seconds = 0.0;               ///< per empty frame
double g_scene_seconds[kSceneCount][3] = {}; ///< per frame, by scene and quality

/// A window, an engine with a scene (or nothing) loaded, and the renderer.
struct Stage {
    engine::SdlWindow window;
    engine::Engine engine;
    engine::gl::SceneRenderer renderer;
#ifdef BENCH_UI
    engine::ImGuiLayer ui;
#endif
    std::string error;

    /// Opens the window and loads `scene` (nullptr: nothing).
    bool open(const char* scene) {
        engine::WindowOptions options;
        options.width = kWidth, options.height = kHeight;
        if (!window.open(options, error) || !renderer.init(error)) return false;
        window.set_vsync(false);
#ifdef BENCH_UI
        ui.init(window.window(), window.context());
#endif
        return !scene || load(scene);
    }
    bool load(const char* name) {
        engine::AudioSettings audio;
        audio.headless = true;
        engine::register_audio(engine, audio);
        register_all(engine);
        game::progress::keys::TruckLevelID.write(engine.prefs(), kBusiestLevel); // read by the game scene only
        engine::ContentDir content(engine::default_content_dir());
        auto scene = std::string_view(name) == kPropsYard
                         ? engine::load_scene_text(engine, content, bench::props_yard_scene(), error, kPropsYard)
                         : engine::load_scene_by_name(engine, content, name, error);
        if (scene) engine.set_scene(std::move(scene));
        return engine.scene() != nullptr;
    }
    void frame() {
        engine.frame(1.0f / 60.0f);
        renderer.render(engine.scene(), kWidth, kHeight);
#ifdef BENCH_UI
        ui.draw(engine.scene(), kWidth, kHeight);
#endif
        window.swap();
    }
#ifdef BENCH_UI
    ~Stage() { ui.shutdown(); }
#endif
};

using Clock = std::chrono::steady_clock;

/// CPU time of every thread of the process (the renderer's own threads included), seconds.
double process_cpu_seconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

/// Times the frames of `state` into `seconds` (per frame) and the "fps" and "cpu_ms" counters;
/// the CPU time per frame varies less than the wall time on a busy machine.
void run_frames(benchmark::State& state, Stage& stage, double& seconds) {
    auto start = Clock::now();
    double cpu = process_cpu_seconds();
    for (auto _ : state) stage.frame();
    auto frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    seconds = std::chrono::duration<double>(Clock::now() - start).count() / frames;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["cpu_ms"] = (process_cpu_seconds() - cpu) * 1000.0 / frames;
    state.counters["meshes"] = stage.renderer.drawn_meshes();
}

void empty_frame(benchmark::State& state) {
    Stage stage;
    if (!stage.open(nullptr)) return state.SkipWithError(("no window (is a display there?): " + stage.error).c_str());
    run_frames(state, stage, g_empty_seconds);
}

/// Arguments: scene (index into kScenes), quality.
void scene_frame(benchmark::State& state) {
    auto scene = static_cast<int>(state.range(0)), quality = static_cast<int>(state.range(1));
    state.SetLabel(kScenes[scene]);
    Stage stage;
    if (!stage.open(kScenes[scene])) return state.SkipWithError(("cannot show the scene: " + stage.error).c_str());
    stage.engine.scene()->service<engine::RenderSettings>()->graphics().set_quality(quality);
    for (int i = 0; i < 5; ++i) stage.frame(); // warm up
    run_frames(state, stage, g_scene_seconds[scene][quality]);
}

BENCHMARK(empty_frame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(scene_frame)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1, 2}})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

/// A line for each scene and quality measured; the ratio to the empty frame when that ran too (a
/// filtered run, such as quality 0 alone on two rasteriser threads, still gets its lines).
void print_summary() {
    for (int s = 0; s < kSceneCount; ++s)
        for (int q = 0; q < 3; ++q) {
            const double t = g_scene_seconds[s][q];
            if (t <= 0) continue;
            std::printf("%s at quality %d: %.1f fps", kScenes[s], q, 1.0 / t);
            if (g_empty_seconds > 0) std::printf(", %.2f x the empty frame (%.1f fps)", t / g_empty_seconds, 1.0 / g_empty_seconds);
            std::printf("\n");
        }
}

} // namespace
#endif

int main(int argc, char** argv) {
#ifdef BOOMYARD_HAS_WINDOW
    engine::keep_window_heap_small(); // the allocator as the game has it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    print_summary();
    return 0;
#else
    (void)argc, (void)argv;
    std::puts("render_bench: built without the window library (link engine_window to measure); nothing to measure");
    return 0;
#endif
}
