// Loading the game scene and the loading screen's first frame.
//   load_scene/oyun         parse and build "oyun" (every level, the HUD, the panels); the ratio
//                           counter compares it with the crane yard it contains, built in the same run
//   parse_only/oyun         the JSON parse alone, to tell reading from building
//   loading_screen_first_frame   the frame in which a level button's press shows the loading
//                           screen, against a frame of the same menu with nothing loading
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/audio/RegisterAudio.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneLoader.h"
#include "engine/scene/ContentDir.h"
#include "kits/loading/LoadingScreen.h"
#include "register_all.h"

namespace {

struct Game {
    engine::Engine engine;
    engine::ContentDir content{engine::default_content_dir()};
    Game() {
        engine.set_prefs(std::make_unique<engine::Prefs>(engine::Prefs::in_memory()));
        engine::register_audio(engine, {.mute = true, .headless = true, .wav_path = ""});
        register_all(engine);
    }
    double seconds_to_build(const char* name) {
        std::string error;
        const auto t0 = std::chrono::steady_clock::now();
        auto scene = engine::load_scene_by_name(engine, content, name, error);
        const auto t1 = std::chrono::steady_clock::now();
        if (!scene) throw std::runtime_error(error);
        return std::chrono::duration<double>(t1 - t0).count();
    }
};

void load_scene(benchmark::State& state) {
    Game g;
    double ours = 0, reference = 0;
    for (auto _ : state) {
        const double t = g.seconds_to_build("oyun");
        ours += t;
        state.SetIterationTime(t);
        reference += g.seconds_to_build("crane_yard");
    }
    state.counters["ratio_to_crane_yard"] = ours / reference;
    state.counters["ms_per_load"] = 1000.0 * ours / double(state.iterations());
}
BENCHMARK(load_scene)->Name("load_scene/oyun")->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

void parse_only(benchmark::State& state) {
    std::ifstream in(std::string(BOOMYARD_SOURCE_DIR) + "/content/scenes/oyun.json");
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(s));
}
BENCHMARK(parse_only)->Name("parse_only/oyun")->Unit(benchmark::kMillisecond);

constexpr const char* kMenu = R"({"name": "menu", "objects": [
    {"prefab": "level_select", "name": "Levels"}, {"prefab": "loading_screen", "name": "Loader"}]})";

void loading_screen_first_frame(benchmark::State& state) {
    Game g;
    std::string error;
    double loading = 0, idle = 0;
    for (auto _ : state) {
        g.engine.set_scene(engine::load_scene_text(g.engine, g.content, kMenu, error));
        g.engine.frame(1.0f / 60.0f);
        auto t0 = std::chrono::steady_clock::now();
        g.engine.frame(1.0f / 60.0f);
        auto t1 = std::chrono::steady_clock::now();
        kits::loading::LoadingScreen::instance->load("oyun");
        g.engine.frame(1.0f / 60.0f);
        auto t2 = std::chrono::steady_clock::now();
        idle += std::chrono::duration<double>(t1 - t0).count();
        loading += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["ratio_to_idle_frame"] = loading / idle;
    state.counters["us_first_frame"] = 1e6 * loading / double(state.iterations());
}
BENCHMARK(loading_screen_first_frame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
