// The flatbed trailer as it ships, uncoupled on flat ground: it rolls on its wheels and drags its
// landing stand to a stop, and is held where it stands once parked.
#include <gtest/gtest.h>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "game/trailers/Trailer.h"

namespace {

using engine::vec3;

struct Parked {
    testing_support::Harness h;
    engine::RigidBody* body = nullptr;
    Parked() {
        h.register_game();
        EXPECT_TRUE(h.load_text(R"({"objects": [
            {"name": "Ground", "position": [0, -0.5, 0], "collider": {"type": "box", "size": [300, 1, 300]}},
            {"name": "Tractor", "position": [0, 1.3, 4.8], "rigidbody": {"isKinematic": true}},
            {"prefab": "flatbed_trailer", "name": "Flatbed", "position": [0, 0, 0],
             "overrides": {".": {"components": {"Trailer": {"truck": "@Tractor:RigidBody"}}}}}]})"))
            << h.load_error();
        body = h.scene().find("Flatbed")->get_component<engine::RigidBody>();
        trailer = h.scene().find("Flatbed")->get_component<game::trailers::Trailer>();
        h.step(120);
    }
    /// Tows the trailer at `v` (m/s) along z for two seconds, then uncouples it on the move.
    void tow_and_let_go(float v) {
        trailer->JointTrailerTruckON();
        engine::Node& tractor = h.scene().find("Tractor")->node();
        for (int i = 0; i < 120; ++i) {
            tractor.set_position(tractor.position() + vec3(0, 0, v * std::min(i / 60.0f, 1.0f) / 60.0f));
            h.step();
        }
        tractor.set_position(tractor.position() + vec3(0, 20, 0)); // out of the way
        trailer->JointTrailerTruckOFF();
    }
    vec3 position() const { return body->node().position(); }
    game::trailers::Trailer* trailer = nullptr;
};

TEST(UncoupledTrailer, RollsToAStopOnItsWheelsAndStand) {
    for (float v : {6.0f, -6.0f}) {
        SCOPED_TRACE(v);
        Parked p;
        p.tow_and_let_go(v);
        vec3 from = p.position();
        float hardest = 0, last = p.body->velocity().z;
        EXPECT_GT(last * v, 0.7f * v * v); // on the move
        for (int i = 0; i < 600; ++i) {
            p.h.step();
            float now = p.body->velocity().z;
            hardest = std::max(hardest, std::abs(now - last) * 60.0f);
            last = now;
        }
        float rolled = glm::distance(from, p.position());
        EXPECT_GT(rolled, 3.0f);     // it rolls on...
        EXPECT_LT(rolled, 30.0f);    // ...and the stand drags it to a stop
        EXPECT_LT(hardest, 12.0f);   // no stop dead against the world (m/s²)
        EXPECT_LT(glm::length(p.body->velocity()), 0.05f);
        EXPECT_GT(p.body->node().up().y, 0.98f);
    }
}

TEST(UncoupledTrailer, IsHeldOnceParked) {
    Parked p;
    vec3 from = p.position();
    for (int i = 0; i < 60; ++i) {
        p.body->add_force({0, 0, 6000}); // a shove that the stand's friction alone would give way to
        p.h.step();
    }
    EXPECT_LT(glm::distance(from, p.position()), 0.02f);
}

} // namespace
