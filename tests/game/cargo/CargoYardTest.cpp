// The crane of cargo_yard slings the first crate with the key, lifts it by luffing and slews it
// round: the crate hangs under the hook, swings, and its slings run to the hook's tip every frame.
#include "engine/render/LineRenderer.h"
#include "game/crane/CraneController.h"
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

// Pulled onto its rest point with a crate slung, the hook would fling the carrier across the
// yard: while a load hangs, STOW HOOK takes no taps and G does not stow; once the crate is let
// go both stow again. UNSLING LOAD is the other way round: it takes taps only while a load hangs.
TEST(CargoYard, TheHookCannotBeStowedWhileALoadHangsFromIt) {
    CraneYard y;
    const auto unslings = [&] { return y.get<engine::Button>("CraneUI/Release").interactable; };
    EXPECT_FALSE(unslings()) << "nothing slung";
    y.hold_for(KeyCode::X, 4.0f);
    y.seconds(1.5f);
    y.tap(KeyCode::H);
    y.step(2);
    EXPECT_TRUE(unslings()) << "the crate hangs";
    y.hold_for(KeyCode::I, 4.0f);
    vec3 carrier = y.at("Carrier");
    auto& hook = y.get<engine::RigidBody>("Carrier/Crane/Hook");
    ASSERT_FALSE(y.get<engine::Button>("UI/CraneControls/HookStow").interactable) << "greyed out under a load";
    y.Harness::click(std::string("UI/CraneControls/HookStow"));
    y.hold_for(KeyCode::M, 5.0f); // the boom back down: the read-outs at 0 again, as G wants
    y.hold_for(KeyCode::Z, 4.0f);
    y.seconds(1.0f);
    auto& panel = y.get<game::crane::InfoPanelCrane>("UI/CranePanel");
    ASSERT_TRUE(panel.OnOffHoohIndicator_Bool) << panel.textRotation->text << " " << panel.textPosition1->text << " " << panel.textPosition2->text;
    y.tap(KeyCode::G);
    y.seconds(2.0f);
    EXPECT_FALSE(hook.is_kinematic()) << "still on its rope";
    EXPECT_FALSE(y.get<game::crane::CraneController>("Carrier/Crane").onHook_Bool) << "the key changed no flag";
    EXPECT_LT(glm::distance(y.at("Carrier"), carrier), 0.5f) << "the carrier stays where it stood";
    EXPECT_LT(y.get<engine::RigidBody>("CrateA").velocity().y, 1.0f);
    y.tap(KeyCode::H); // let go of the crate
    y.step(2);
    EXPECT_FALSE(unslings()) << "let go";
    ASSERT_TRUE(y.get<engine::Button>("UI/CraneControls/HookStow").interactable);
    y.Harness::click(std::string("UI/CraneControls/HookStow"));
    EXPECT_TRUE(hook.is_kinematic()) << "stowed once the load is off";
}

} // namespace
} // namespace cargo_test
