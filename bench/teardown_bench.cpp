// Closing a scene: N objects, each a rigid body with 500 box colliders, built and stepped once
// (not timed), then destroyed (timed). Reports the time per removed collider for N = 10, 100 and
// 1,000; removal in constant time keeps it flat as the scene grows.
#include <benchmark/benchmark.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr int kCollidersPerObject = 500;

std::unique_ptr<engine::Scene> busy_scene(engine::Engine& e, int objects) {
    auto s = std::make_unique<engine::Scene>(e, "bench");
    for (int i = 0; i < objects; ++i) {
        auto& o = s->create_object("Crate");
        o.node().set_position({float(i % 40) * 30.0f, 5.0f, float(i / 40) * 30.0f});
        for (int k = 0; k < kCollidersPerObject; ++k) {
            auto& box = o.add_component<engine::BoxCollider>();
            box.size = {0.2f, 0.2f, 0.2f};
            box.center = {float(k % 10) * 0.25f, float(k / 100) * 0.25f, float((k / 10) % 10) * 0.25f};
        }
        o.add_component<engine::RigidBody>().set_mass(100.0f);
    }
    return s;
}

void close_scene(benchmark::State& state) {
    const int objects = int(state.range(0));
    engine::Engine e;
    engine::register_physics(e);
    for (auto _ : state) {
        state.PauseTiming();
        e.set_scene(busy_scene(e, objects));
        e.frame(engine::Time::kFixedStep); // one step: every collider is in the world
        state.ResumeTiming();
        e.set_scene(nullptr);
    }
    state.counters["ns_per_collider"] = benchmark::Counter(
        double(state.iterations()) * objects * kCollidersPerObject, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(close_scene)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
