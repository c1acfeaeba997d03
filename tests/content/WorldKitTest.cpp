// The world kit's solid props bound the world: a crate shoved at one from the side stops at it
// (kerbs, fences and quay edges are thin and low to the eye, but hold a vehicle back).
#include <gtest/gtest.h>

#include "common/Harness.h"
#include "engine/core/Node.h"
#include "engine/physics/RigidBody.h"

namespace {

struct Bound {
    const char* prefab;
    float turn;   ///< degrees about y, so that the prop runs along x
    float start;  ///< the crate's start, metres before the prop's centre along -z
};

TEST(WorldKit, SolidPropsStopWhatRunsIntoThem) {
    const Bound bounds[] = {{"world_kerb", 90, 3},     {"world_fence", 0, 3},      {"world_quay", 90, 3},
                            {"world_container", 90, 4}, {"world_warehouse", 0, 15}, {"world_barrier", 0, 3},
                            {"world_lamp", 0, 3},       {"world_tree", 0, 3}};
    for (const Bound& b : bounds) {
        testing_support::Harness h;
        h.register_game();
        std::string scene = R"({"objects": [
            {"name": "Ground", "collider": {"type": "box", "size": [200, 1, 200], "center": [0, -0.5, 0]}},
            {"name": "Prop", "prefab": ")" + std::string(b.prefab) + R"(", "rotation": [0, )" + std::to_string(b.turn) + R"(, 0]},
            {"name": "Crate", "position": [0, 0.6, )" + std::to_string(-b.start) + R"(],
             "collider": {"type": "box", "size": [1, 1, 1]},
             "rigidbody": {"mass": 400, "velocity": [0, 0, 12]}}]})";
        ASSERT_TRUE(h.load_text(scene)) << b.prefab << ": " << h.load_error();
        h.step(120);
        EXPECT_LT(h.object("Crate").node().position().z, 0.0f) << b.prefab << " let the crate through";
    }
}

} // namespace
