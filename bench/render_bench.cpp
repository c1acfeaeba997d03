// Frames per second of the yard demo scene at 1280 x 720 (Mesa's llvmpipe under Xvfb on a
// machine without a GPU), against an empty frame (clear and swap) in the same run and window
// size. Needs a display: run it under `xvfb-run -a -s "-screen 0 1280x720x24"`; without one it
// says so and measures nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>

#ifdef BOOMYARD_HAS_WINDOW
#include "engine/app/sdl/SdlWindow.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/core/Engine.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/SceneRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/RegisterUi.h"
#include "kits/demo/Register.h"
#if __has_include("engine/ui/imgui/ImGuiLayer.h")
#include "engine/ui/imgui/ImGuiLayer.h"
#define BENCH_UI 1
#endif

namespace {

constexpr int kWidth = 1280, kHeight = 720;
double g_empty_seconds = 0.0;   ///< per empty frame
double g_yard_seconds[3] = {};  ///< per yard frame, by quality

/// A window, an engine with the yard (or nothing) loaded, and the renderer.
struct Stage {
    engine::SdlWindow window;
    engine::Engine engine;
    engine::gl::SceneRenderer renderer;
#ifdef BENCH_UI
    engine::ImGuiLayer ui;
#endif
    std::string error;

    bool open(bool yard) {
        engine::WindowOptions options;
        options.width = kWidth, options.height = kHeight;
        if (!window.open(options, error) || !renderer.init(error)) return false;
        window.set_vsync(false);
#ifdef BENCH_UI
        ui.init(window.window(), window.context());
#endif
        return !yard || load_yard();
    }
    bool load_yard() {
        engine::register_render(engine);
        engine::register_ui(engine);
        engine::AudioSettings audio;
        audio.headless = true;
        engine::register_audio(engine, audio);
        kits::demo::register_components(engine.registry());
        auto scene = engine::load_scene_by_name(engine, engine::ContentDir(engine::default_content_dir()), "yard", error);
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
}

void empty_frame(benchmark::State& state) {
    Stage stage;
    if (!stage.open(false)) return state.SkipWithError(("no window (is a display there?): " + stage.error).c_str());
    run_frames(state, stage, g_empty_seconds);
}

void yard_frame(benchmark::State& state) {
    Stage stage;
    if (!stage.open(true)) return state.SkipWithError(("cannot show the yard: " + stage.error).c_str());
    auto quality = static_cast<int>(state.range(0));
    stage.engine.scene()->service<engine::RenderSettings>()->graphics().set_quality(quality);
    for (int i = 0; i < 5; ++i) stage.frame(); // warm up
    run_frames(state, stage, g_yard_seconds[quality]);
}

BENCHMARK(empty_frame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(yard_frame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

} // namespace
#endif

int main(int argc, char** argv) {
#ifdef BOOMYARD_HAS_WINDOW
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (int q = 0; q < 3; ++q)
        if (g_empty_seconds > 0 && g_yard_seconds[q] > 0)
            std::printf("yard at quality %d: %.1f fps, %.2f x the empty frame (%.1f fps)\n", q, 1.0 / g_yard_seconds[q],
                        g_yard_seconds[q] / g_empty_seconds, 1.0 / g_empty_seconds);
    return 0;
#else
    (void)argc, (void)argv;
    std::puts("render_bench: built without the window library (link engine_window to measure); nothing to measure");
    return 0;
#endif
}
