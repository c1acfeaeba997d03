// Headless frames of the busiest scenes, as `--headless` runs them: the crane yard with the truck
// driving at full throttle (its trailers, the carrier, the crane and the crates all in the world)
// and the drive yard likewise. Reports the time per frame and the real-time factor on one core
// (target >= 1000x: a frame of 1/60 s simulated in at most 16.7 µs).
#include <benchmark/benchmark.h>

#include <memory>

#include "CountingAllocator.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneLoader.h"
#include "game/modes/ONOFFTruckCrane.h"
#include "register_all.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void headless_frames(benchmark::State& state, const char* scene_name) {
    engine::Engine e;
    engine::AudioSettings audio;
    audio.headless = true;
    engine::register_audio(e, audio);
    register_all(e);
    std::string error;
    auto scene = engine::load_scene_by_name(e, engine::ContentDir(engine::default_content_dir()), scene_name, error);
    if (!scene) return state.SkipWithError(error.c_str());
    e.set_scene(std::move(scene));
    e.frame(kFrame);
    if (auto* board = e.scene()->find_component<game::modes::ONOFFTruckCrane>()) board->StartTruck();
    e.input().override_axis("Vertical", 1.0f);
    for (int i = 0; i < 60; ++i) e.frame(kFrame); // the engine starts, the truck sets off
    long before = bench::allocation_count();
    for (auto _ : state) e.frame(kFrame);
    state.counters["allocs_per_frame"] = double(bench::allocation_count() - before) / double(state.iterations());
    state.counters["real_time_factor"] =
        benchmark::Counter(double(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(headless_frames, crane_yard, "crane_yard")->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK_CAPTURE(headless_frames, drive_yard, "drive_yard")->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
