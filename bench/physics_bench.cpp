// Physics step cost through the engine against raw Bullet stepping the same bodies in the same
// run: 200 dynamic boxes tumbling onto the ground and two wheeled vehicles driving circles.
// Each iteration builds the scene afresh (not timed) and times 150 steps (3 s) from the drop,
// so both sides see the same falling, piling and settling. Prints engine / raw (target <= 1.05)
// as the median of kPairs runs of each side taken in turn, each timed by the thread's CPU time,
// so that what else the machine runs meanwhile weighs on both sides alike and not at all on the
// figure: a shared machine's wall clock moved it by a tenth from run to run.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "CountingAllocator.h"
#include "engine/runtime/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

namespace {

using engine::vec3;


constexpr int kSteps = 150;
constexpr int kPairs = 21; // runs of each side for the ratio
constexpr float kStep = engine::Time::kFixedStep;
constexpr float kBoxMass = 10.0f;
constexpr float kCarMass = 1500.0f;
constexpr vec3 kCarSize{2.0f, 0.8f, 4.0f};
constexpr float kWheelRadius = 0.4f;
constexpr float kTravel = 0.3f;
constexpr float kMotorTorque = 600.0f;  // N·m per rear wheel
constexpr float kSteer = 15.0f;         // degrees, front wheels
/// Bullet's own rest test for the raw side (m/s, rad/s): about what the engine lets sleep.
constexpr float kRawSleepSpeed = 0.05f;

/// Where the 200 boxes start: five loose layers of 8 × 5, each layer shifted so they tumble.
std::vector<vec3> box_spots() {
    std::vector<vec3> spots;
    for (int layer = 0; layer < 5; ++layer)
        for (int i = 0; i < 40; ++i)
            spots.push_back({float(i % 8) * 1.3f + 0.4f * float(layer % 2), 1.0f + 1.6f * float(layer),
                             float(i / 8) * 1.3f + 0.3f * float(layer % 3)});
    return spots;
}

constexpr vec3 kCarSpots[2] = {{-25.0f, 1.2f, 0.0f}, {25.0f, 1.2f, 0.0f}};
constexpr vec3 kWheelSpots[4] = {{-1.0f, -0.1f, 1.5f}, {1.0f, -0.1f, 1.5f}, {-1.0f, -0.1f, -1.5f}, {1.0f, -0.1f, -1.5f}};

// ---- through the engine ----

std::unique_ptr<engine::Scene> engine_scene(engine::Engine& e) {
    auto s = std::make_unique<engine::Scene>(e, "bench");
    auto& ground = s->create_object("Ground");
    ground.node().set_position({0, -0.5f, 0});
    ground.add_component<engine::BoxCollider>().size = {200, 1, 200};
    for (vec3 p : box_spots()) {
        auto& o = s->create_object("Box");
        o.node().set_position(p);
        o.add_component<engine::BoxCollider>();
        o.add_component<engine::RigidBody>().set_mass(kBoxMass);
    }
    for (vec3 p : kCarSpots) {
        auto& car = s->create_object("Car");
        car.node().set_position(p);
        car.add_component<engine::BoxCollider>().size = kCarSize;
        car.add_component<engine::RigidBody>().set_mass(kCarMass);
        for (int i = 0; i < 4; ++i) {
            auto& o = s->create_object("Wheel", &car.node());
            o.node().set_local_position(kWheelSpots[i]);
            auto& w = o.add_component<engine::WheelCollider>();
            w.radius = kWheelRadius;
            w.suspension_distance = kTravel;
            w.suspension_spring = {40000.0f, 4000.0f, 0.5f};
            w.motor_torque = i >= 2 ? kMotorTorque : 0.0f;
            w.steer_angle = i < 2 ? kSteer : 0.0f;
        }
    }
    return s;
}

void engine_steps(benchmark::State& state) {
    engine::Engine e;
    engine::register_physics(e);
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        e.set_scene(engine_scene(e));
        e.frame(kStep); // first step builds the Bullet objects
        state.ResumeTiming();
        long before = bench::allocation_count();
        for (int i = 1; i < kSteps; ++i) e.frame(kStep);
        allocations += bench::allocation_count() - before;
        frames += kSteps - 1;
    }
    state.counters["allocs_per_step"] = double(allocations) / double(frames);
}

// ---- raw Bullet ----

struct RawWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape ground_shape{btVector3(100, 0.5f, 100)};
    btBoxShape box_shape{btVector3(0.5f, 0.5f, 0.5f)};
    btBoxShape car_shape{engine::to_bt(kCarSize * 0.5f)};
    btRaycastVehicle::btVehicleTuning tuning;
    std::unique_ptr<btDefaultVehicleRaycaster> raycaster;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;

    RawWorld() {
        world.setGravity(engine::to_bt(engine::PhysicsWorld::kGravity));
        // The solver set up as the engine sets it, so the ratio shows the engine's own cost.
        world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
        world.getSolverInfo().m_numIterations = engine::PhysicsWorld::kSolverPasses;
        world.getSolverInfo().m_leastSquaresResidualThreshold = engine::PhysicsWorld::kSolverSettled;
        world.getSolverInfo().m_minimumSolverBatchSize = engine::PhysicsWorld::kSolverBatch;
        world.setForceUpdateAllAabbs(false);
        add_body(ground_shape, 0.0f, {0, -0.5f, 0});
        for (vec3 p : box_spots()) add_body(box_shape, kBoxMass, p);
        raycaster = std::make_unique<btDefaultVehicleRaycaster>(&world);
        for (vec3 p : kCarSpots) add_vehicle(p);
    }
    ~RawWorld() {
        for (auto& v : vehicles) world.removeAction(v.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
    btRigidBody& add_body(btCollisionShape& shape, float mass, vec3 p) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        auto b = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, &shape, inertia));
        b->setWorldTransform(btTransform(btQuaternion::getIdentity(), engine::to_bt(p)));
        b->setFriction(engine::PhysicsWorld::kObjectFriction);
        b->setDamping(0.0f, 0.05f);
        b->setSleepingThresholds(kRawSleepSpeed, kRawSleepSpeed);
        world.addRigidBody(b.get());
        bodies.push_back(std::move(b));
        return *bodies.back();
    }
    void add_vehicle(vec3 p) {
        btRigidBody& chassis = add_body(car_shape, kCarMass, p);
        chassis.setActivationState(DISABLE_DEACTIVATION);
        auto v = std::make_unique<btRaycastVehicle>(tuning, &chassis, raycaster.get());
        v->setCoordinateSystem(0, 1, 2);
        for (int i = 0; i < 4; ++i) {
            v->addWheel(engine::to_bt(kWheelSpots[i]), btVector3(0, -1, 0), btVector3(-1, 0, 0), kTravel,
                        kWheelRadius, tuning, i < 2);
            v->applyEngineForce(i >= 2 ? kMotorTorque / kWheelRadius : 0.0f, i);
            v->setSteeringValue(i < 2 ? btRadians(kSteer) : 0.0f, i);
        }
        world.addAction(v.get());
        vehicles.push_back(std::move(v));
    }
};

void raw_bullet_steps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto raw = std::make_unique<RawWorld>();
        raw->world.stepSimulation(kStep, 0);
        state.ResumeTiming();
        for (int i = 1; i < kSteps; ++i) raw->world.stepSimulation(kStep, 0);
        state.PauseTiming();
        raw.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(engine_steps)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(raw_bullet_steps)->Unit(benchmark::kMillisecond)->MinTime(2.0);

/// CPU time of this thread (s): what it ran, whatever else the machine ran meanwhile.
double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

/// CPU time of the timed steps of one fresh run through the engine (s).
double engine_run() {
    engine::Engine e;
    engine::register_physics(e);
    e.set_scene(engine_scene(e));
    e.frame(kStep);
    const double start = cpu_seconds();
    for (int i = 1; i < kSteps; ++i) e.frame(kStep);
    return cpu_seconds() - start;
}

/// The same for raw Bullet (s).
double raw_run() {
    auto raw = std::make_unique<RawWorld>();
    raw->world.stepSimulation(kStep, 0);
    const double start = cpu_seconds();
    for (int i = 1; i < kSteps; ++i) raw->world.stepSimulation(kStep, 0);
    return cpu_seconds() - start;
}

/// Engine / raw over kPairs runs of each taken in turn: the median of the pairs' ratios, with the
/// lowest and highest.
void print_ratio() {
    std::vector<double> ratios;
    for (int i = 0; i < kPairs; ++i) {
        const double ours = engine_run();
        ratios.push_back(ours / raw_run());
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("engine / raw Bullet = %.3f (median of %d runs of each in turn by thread CPU time, %.3f-%.3f; "
                "target <= 1.05)\n",
                ratios[ratios.size() / 2], kPairs, ratios.front(), ratios.back());
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    print_ratio();
    benchmark::Shutdown();
    return 0;
}
