// The crane of cargo_yard slings the first crate with the key, lifts it by luffing and slews it
// round: the crate hangs under the hook, swings, and its slings run to the hook's tip every frame.
#include "engine/render/LineRenderer.h"
#include "game/cargo/CargoRig.h"

namespace cargo_test {
namespace {

struct CraneYard : Game {
    CraneYard() {
        EXPECT_TRUE(load("cargo_yard")) << load_error();
        step(30);
        tap(KeyCode::G); // release the hook
        step(60);
    }
    void hold_for(KeyCode k, float s) {
        hold(k);
        seconds(s);
        release(k);
    }
    vec3 at(const char* path) { return object(path).node().position(); }
};

TEST(CargoYard, ASlungCrateHangsFromTheHookSwingsAndIsSlungAllTheWay) {
    CraneYard y;
    y.hold_for(KeyCode::X, 4.0f); // slew to the first crate
    y.seconds(1.5f);
    ASSERT_TRUE(y.object("CraneUI/SlingCrateA").active_self()) << "the hook is in reach";
    y.tap(KeyCode::H);
    y.step();
    ASSERT_FALSE(y.get<game::cargo::Props>("CrateA").cargoCapture_Bool);
    y.hold_for(KeyCode::I, 4.0f); // boom up, three degrees a second, lifts it
    EXPECT_GT(y.at("CrateA").y, 1.0f);
    y.hold(KeyCode::X);
    float swing = 0.0f;
    for (int i = 0; i < 210; ++i) {
        y.step();
        vec3 under = y.at("Carrier/Crane/Hook") - y.at("CrateA");
        swing = std::max(swing, std::hypot(under.x, under.z));
        auto* line = y.object("CrateA/Slings").get_component<engine::LineRenderer>();
        ASSERT_NE(line, nullptr);
        ASSERT_LT(glm::distance(line->get_position(0), y.at("Carrier/Crane/Hook/Tip")), 0.05f) << "frame " << i;
    }
    y.release(KeyCode::X);
    EXPECT_GT(swing, 0.15f) << "it swings as the crane slews";
    EXPECT_LT(swing, 2.0f) << "but stays under the hook";
    EXPECT_GT(y.at("CrateA").y, 1.0f) << "still hanging";
}

} // namespace
} // namespace cargo_test
