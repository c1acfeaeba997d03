// Launch to the entry menu's first frame, headless: a fresh engine with every layer registered,
// the build's configuration read, the scene "giris" built from its file and its first frame run
// (starts, the first UI and advert work). Measured against the same launch into an empty scene,
// in the same run; the menu should be on screen well within half a second.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/audio/RegisterAudio.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameConfig.h"
#include "engine/runtime/SceneLoader.h"
#include "register_all.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Seconds from nothing to the end of the first frame of `scene` ("" for an empty scene).
double launch(const char* scene) {
    const auto start = Clock::now();
    engine::Engine e;
    engine::ContentDir content(engine::default_content_dir());
    engine::register_audio(e, {.mute = true, .headless = true, .wav_path = ""});
    engine::register_config(e, content);
    register_all(e);
    e.set_scene_factory(engine::content_scene_factory(content));
    std::string error;
    if (*scene) e.load_scene_now(scene);
    else e.set_scene(engine::load_scene_text(e, content, R"({"name": "empty", "objects": []})", error));
    e.frame(1.0f / 60.0f);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void launch_to_menu(benchmark::State& state) {
    double menu = 0, empty = 0;
    for (auto _ : state) {
        menu += launch("giris");
        empty += launch("");
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["menu_s"] = menu / n;
    state.counters["empty_s"] = empty / n;
    state.counters["menu_over_empty"] = empty > 0 ? menu / empty : 0;
}
BENCHMARK(launch_to_menu)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
