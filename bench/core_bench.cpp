// Steady-state frame cost of the engine core: 500 objects with 3 trivial components each.
// Reports the time per component tick and the heap allocations per frame (counted by replacing
// the global operator new), which should be zero once the scene runs.
#include <benchmark/benchmark.h>

#include "CountingAllocator.h"
#include "engine/runtime/Engine.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void update() override { angle += 90.0f * time().delta; }
};
struct Mover : engine::Component {
    void fixed_update() override { node().set_local_position(node().local_position() + engine::vec3(0, 0, 0.001f)); }
};
struct Watcher : engine::Component {
    float seen = 0;
    void late_update() override { seen = node().position().z; }
};

void frame_500_objects(benchmark::State& state) {
    engine::Engine e;
    auto scene = std::make_unique<engine::Scene>(e, "bench");
    for (int i = 0; i < 500; ++i) {
        auto& o = scene->create_object("o" + std::to_string(i));
        o.add_component<Spinner>();
        o.add_component<Mover>();
        o.add_component<Watcher>();
    }
    e.set_scene(std::move(scene));
    for (int i = 0; i < 10; ++i) e.frame(1.0f / 60.0f); // warm up: starts, first routines
    long before = bench::allocation_count();
    for (auto _ : state) e.frame(1.0f / 60.0f);
    long allocs = bench::allocation_count() - before;
    state.counters["allocs_per_frame"] = double(allocs) / double(state.iterations());
    state.counters["ns_per_component_tick"] = benchmark::Counter(
        double(state.iterations()) * 1500.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(frame_500_objects)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
