// The superstructure prefab as built: placed on a mount at the carrier's deck height, its parts
// fit together over the whole travel of each motion.
#include <gtest/gtest.h>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "game/crane/CraneController.h"

namespace {

using engine::vec3;

// The carrier's CraneMount stands 1.68 above the ground its wheels stand on.
constexpr const char* kScene = R"({"objects": [
  {"name": "Ground", "position": [0, -0.5, 0], "collider": {"type": "box", "size": [60, 1, 60]}},
  {"name": "Mount", "position": [0, 1.68, 0], "children": [{"prefab": "crane_superstructure", "name": "Crane"}]}]})";

// Loads the prefab under its mount and runs one step, so the crane has had a frame before a test
// measures it. Tests press buttons on `crane` and move time on through `h`.
struct Superstructure {
    testing_support::Harness h;
    game::crane::CraneController* crane = nullptr;
    Superstructure() {
        h.register_game();
        EXPECT_TRUE(h.load_text(kScene)) << h.load_error();
        crane = h.scene().find_any("Mount/Crane")->get_component<game::crane::CraneController>();
        h.step();
    }
    // Takes a path relative to the crane. The object found is used at once, so the path has to
    // exist in the prefab.
    engine::Node& node(const std::string& path) { return h.scene().find_any("Mount/Crane/" + path)->node(); }
};

TEST(CraneSuperstructure, TheLuffingCylinderCoversItsPinsAtEveryAngle) {
    Superstructure s;
    s.crane->koluindir(); // raises this boom: its angle falls as it rises
    // Twelve samples 60 frames apart, the first one before the boom moves.
    for (int i = 0; i < 12; ++i) {
        float gap = glm::distance(s.crane->pisA->position(), s.crane->pisB->position());
        float tube = s.node("Turntable/CylinderBase/Tube").local_scale().y;
        float rod = s.node("Turntable/BoomPivot/Boom/CylinderPin/Rod").local_scale().y;
        EXPECT_GT(gap, std::max(tube, rod)) << "a half would poke through the other's pin";
        // The y scales serve as the lengths of the two halves. Together they have to exceed the
        // gap by more than 0.3, which is the overlap that keeps the rod inside the tube.
        EXPECT_LT(gap, tube + rod - 0.3f) << "the rod would leave the tube";
        s.h.step(60);
    }
}

TEST(CraneSuperstructure, LegsSetDownStandOnTheGroundBesideTheCarrier) {
    Superstructure s;
    // Racks and legs move together; a leg rides on its rack, so its pad ends both further out and
    // lower.
    s.crane->ayaklariactir();
    s.crane->ayakgenisac();
    s.h.step(400);
    for (const char* corner : {"FL", "FR", "BL", "BR"}) {
        // The pad's underside lies 0.83 below the support's origin, and transform_point turns that
        // into a world position. The ground box has its top at y = 0, so -0.28 is below it.
        vec3 pad = s.node(std::string("Rack") + corner + "/Support" + corner).transform_point({0, -0.83f, 0});
        EXPECT_NEAR(pad.y, -0.28f, 0.05f) << corner << " below the wheels' ground: on the carrier the pads lift it";
        EXPECT_GT(std::abs(pad.x), 2.5f) << corner;
    }
}

TEST(CraneSuperstructure, TheStowedHookHangsStraightUnderTheHeadOnItsFourRopes) {
    Superstructure s;
    const auto& c = *s.crane;
    const game::crane::CraneController::NodeRef* ropes[4][2] = {
        {&c.pointHook1A, &c.pointHook2A}, {&c.pointHook1B, &c.pointHook2B},
        {&c.pointHook1C, &c.pointHook2C}, {&c.pointHook1D, &c.pointHook2D}};
    for (auto& rope : ropes) {
        vec3 top = rope[0]->get()->position(), bottom = rope[1]->get()->position();
        EXPECT_NEAR(top.x, bottom.x, 0.02f);
        EXPECT_NEAR(top.z, bottom.z, 0.02f);
        // The difference is signed, so a hook sitting above the head would fail as well as one
        // pulled up too close.
        EXPECT_GT(top.y - bottom.y, 0.5f);
    }
}

} // namespace
