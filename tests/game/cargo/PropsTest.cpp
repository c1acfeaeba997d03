// Slinging and releasing a crate by the sling key and the buttons, in and out of the hook's reach.
#include "game/cargo/Props.h"

#include "game/cargo/CargoRig.h"

namespace cargo_test {
namespace {

// Over crate A the hook spans x -1.0 to -0.6, well short of crate B's reach, which starts at 0.2,
// so B's button has to stay hidden.
TEST(Props, TheHookInReachShowsTheIndicatorAndTheSlingButton) {
    CargoRig r;
    EXPECT_FALSE(r.reach_shown("CrateA"));
    r.hook_to(CargoRig::kOverA);
    EXPECT_TRUE(r.reach_shown("CrateA"));
    EXPECT_FALSE(r.object("UI/SlingCrateB").active_self());
    r.hook_to(CargoRig::kOutOfReach);
    EXPECT_FALSE(r.reach_shown("CrateA"));
}

TEST(Props, TheSlingKeyWorksOnlyWithTheHookInReach) {
    // The key toggles, but only in reach: a free crate is slung and a slung one let go over A,
    // while out of reach both states stay as they were. Each case gets a fresh rig, since a sling
    // left over would change the next result.
    struct Case { bool slung_before; vec3 hook; bool slung_after; } cases[] = {
        {false, CargoRig::kOverA, true}, {true, CargoRig::kOverA, false},
        {false, CargoRig::kOutOfReach, false}, {true, CargoRig::kOutOfReach, true}};
    for (const Case& c : cases) {
        CargoRig r;
        if (c.slung_before) {
            r.hook_to(CargoRig::kOverA);
            r.tap(KeyCode::H);
        }
        r.hook_to(c.hook);
        r.tap(KeyCode::H);
        r.step();
        EXPECT_EQ(r.slung("CrateA"), c.slung_after) << c.slung_before << " at y " << c.hook.y;
        EXPECT_TRUE(r.object("Marker").active_self()) << "the key leaves the marker alone";
    }
}

TEST(Props, TheButtonsWorkWithoutTheHookInReach) {
    CargoRig r;
    r.click("UI/SlingCrateA");
    EXPECT_TRUE(r.slung("CrateA")) << "the sling button does not test the reach";
    EXPECT_FALSE(r.object("Marker").active_self()) << "and hides the marker";
    EXPECT_FALSE(r.reach_shown("CrateA"));
    r.click("UI/Release");
    EXPECT_FALSE(r.slung("CrateA"));
    // The second release finds no joint to remove and must still leave the flag saying free.
    r.click("UI/Release");
    EXPECT_TRUE(r.props("CrateA").cargoCapture_Bool) << "releasing a free crate only marks it free";
}

TEST(Props, OneKeyPressSlingsBothCratesInReach) {
    CargoRig r;
    // At x 0.4 the hook spans 0.2 to 0.6, overlapping A's reach, which ends at 0.6, and B's, which
    // starts at 0.2.
    r.hook_to(CargoRig::kOverBoth);
    ASSERT_TRUE(r.reach_shown("CrateA") && r.object("UI/SlingCrateB").active_self());
    r.tap(KeyCode::H);
    EXPECT_TRUE(r.slung("CrateA"));
    EXPECT_TRUE(r.slung("CrateB"));
}

TEST(Props, AfterAReleaseTheReachShowsAgainOnlyOnTheNextEntry) {
    CargoRig r;
    r.hook_to(CargoRig::kOverA);
    r.tap(KeyCode::H);
    r.step();
    r.tap(KeyCode::H);
    r.step();
    ASSERT_FALSE(r.slung("CrateA"));
    // The hook has not moved and is still within reach, so the display depends on the hook
    // entering, not on its being there. Leaving and coming back brings it up again.
    EXPECT_FALSE(r.reach_shown("CrateA"));
    r.hook_to(CargoRig::kOutOfReach);
    r.hook_to(CargoRig::kOverA);
    EXPECT_TRUE(r.reach_shown("CrateA"));
}

TEST(Props, ASlungCrateRisesWithTheHookAndItsFourSlingsFollow) {
    CargoRig r;
    r.hook_to(CargoRig::kOverA);
    r.tap(KeyCode::H);
    vec3 start = r.object("CrateA").node().position();
    // Sixty moves of 0.05 raise the hook 3 units, with three physics frames after each, so the
    // joint carries the crate up gradually instead of in one jump.
    for (int i = 1; i <= 60; ++i) r.hook_to(CargoRig::kOverA + vec3(0, 0.05f * i, 0));
    EXPECT_NEAR(r.object("CrateA").node().position().y, start.y + 3.0f, 0.1f) << "hangs on the hook";
    auto* line = r.object("CrateA/Slings").get_component<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    // One line draws all four slings as pairs of points: even indices sit at the hook's tip, odd
    // ones at the crate's corners, so sling 2 uses points 4 and 5.
    ASSERT_EQ(line->position_count(), 8);
    vec3 tip = r.object("Hook/Tip").node().position();
    const char* corners[] = {"CrateA/SlingPoints/P1", "CrateA/SlingPoints/P2", "CrateA/SlingPoints/P3", "CrateA/SlingPoints/P4"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_LT(glm::distance(line->get_position(2 * i), tip), 0.2f) << i;
        EXPECT_LT(glm::distance(line->get_position(2 * i + 1), r.object(corners[i]).node().position()), 0.2f) << i;
    }
    EXPECT_FLOAT_EQ(line->startWidth, Props::kSlingWidth);
    r.tap(KeyCode::H);
    r.step();
    // Release removes the renderer component itself, so a lookup gives null rather than an empty
    // line.
    EXPECT_EQ(r.object("CrateA/Slings").get_component<engine::LineRenderer>(), nullptr) << "slings erased";
    r.seconds(2);
    EXPECT_LT(r.object("CrateA").node().position().y, 0.1f) << "falls back to the ground once released";
}

} // namespace
} // namespace cargo_test
