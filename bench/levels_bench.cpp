// Steady frames of the game scene's crane levels, headless: the level chosen as the level
// selection would (its index in the store), loaded with all fifteen levels, warmed up, then its
// crane slewing every frame. Counters: rt_factor (simulated seconds a wall second: 1/60 s a frame),
// allocs_per_frame (heap allocations a steady frame, counted by the replaced operator new) and
// ratio (frame time against the crane yard doing the same in the same run).
//   steady_frame/2    level 3, one load, the carrier alone
//   steady_frame/10   level 11, the carrier with the truck and its trailer
//   steady_frame/14   level 15, the busiest: five loads, four zones, the marker and the countdown
#include <benchmark/benchmark.h>

#include <chrono>

#include "CountingAllocator.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneLoader.h"
#include "engine/scene/ContentDir.h"
#include "game/crane/CraneController.h"
#include "game/progress/PrefKeys.h"
#include "register_all.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A headless engine on `scene` (at level `level` of the game scene), its crane slewing.
struct Level {
    engine::Engine engine;
    explicit Level(const char* scene, int level, const char* crane) {
        engine.set_prefs(std::make_unique<engine::Prefs>(engine::Prefs::in_memory()));
        engine::register_audio(engine, {.mute = true, .headless = true, .wav_path = ""});
        register_all(engine);
        game::progress::keys::TruckLevelID.write(engine.prefs(), level);
        std::string error;
        auto loaded = engine::load_scene_by_name(engine, engine::ContentDir(engine::default_content_dir()), scene, error);
        if (!loaded) throw std::runtime_error(error);
        engine.set_scene(std::move(loaded));
        for (int i = 0; i < 120; ++i) engine.frame(kFrame); // starts, the trailer's delay, settling
        engine.scene()->find(crane)->get_component<game::crane::CraneController>()->kabinsagac();
        for (int i = 0; i < 60; ++i) engine.frame(kFrame); // the slew under way
    }
    /// Wall seconds a frame over `frames` frames.
    double seconds_a_frame(int frames) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) engine.frame(kFrame);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / frames;
    }
};

void steady_frame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const std::string crane = "Level" + std::string(level < 9 ? "0" : "") + std::to_string(level + 1) + "/Carrier/Crane";
    Level ours("oyun", level, crane.c_str());
    Level yard("crane_yard", 0, "Carrier/Crane");
    double total = 0;
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::allocation_count();
        const double t = ours.seconds_a_frame(1);
        allocations += bench::allocation_count() - before;
        total += t;
        state.SetIterationTime(t);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["rt_factor"] = kFrame / (total / frames);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["ratio"] = (total / frames) / yard.seconds_a_frame(600);
}
BENCHMARK(steady_frame)->Arg(2)->Arg(10)->Arg(14)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
