// The loader yard's heap of rock blocks settles and sleeps; the loader driven into the sleeping
// heap wakes it and shoves the blocks in front as it does a fresh one.
#include <gtest/gtest.h>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"

namespace {

struct LoaderYard {
    testing_support::Harness h;
    LoaderYard() {
        h.register_game();
        EXPECT_TRUE(h.load("loader_yard")) << h.load_error();
    }
    int awake_rocks() {
        int awake = 0;
        for (engine::RigidBody* b : h.scene().find_components<engine::RigidBody>())
            awake += b->object().tag() == "Rock" && !b->is_sleeping();
        return awake;
    }
    engine::Node& rock(const char* name) { return h.scene().find_any(std::string("Rocks/") + name)->node(); }
};

} // namespace

TEST(RockHeap, SettlesAsleepAndTheLoaderStillShovesIt) {
    LoaderYard y;
    int frames = 0;
    while (y.awake_rocks() > 0 && frames < 40 * 60) y.h.step(60), frames += 60;
    EXPECT_EQ(y.awake_rocks(), 0) << "asleep within 40 s";
    const float before = y.rock("Rock12").position().z;
    y.h.hold(engine::KeyCode::W);
    y.h.step(200);
    y.h.release(engine::KeyCode::W);
    EXPECT_GT(y.rock("Rock12").position().z, before + 0.5f);
    EXPECT_GT(y.awake_rocks(), 0);
}
