// The four outriggers: racks and supports, by group button and by corner key.
#include <gtest/gtest.h>

#include "CraneRig.h"

namespace crane_test {
namespace {

// Left racks slide out towards negative x, so the absolute value lets one expectation serve both
// sides: -1.53 and 1.53 both read as 1.53.
float outward(const CraneRig& rig, int corner) { return std::abs(rig.racks[corner]->local_position().x); }
// Falls as the leg goes down, from -0.25 at the start towards -0.5.
float leg_y(const CraneRig& rig, int corner) { return rig.supports[corner]->local_position().y; }

TEST(CraneOutriggers, RackGroupButtonsMoveAllFourEveryFrameAndLeaveTheFlags) {
    CraneRig rig;
    rig.crane->ayaklariactir();
    rig.frame(3);
    rig.crane->ayaklaractirdur();
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(outward(rig, i), 1.5f + 3 * kRackStep, 1e-5) << i;
    rig.crane->RackFL(); // a single step follows the flag the group left behind
    EXPECT_NEAR(outward(rig, 0), 1.5f + 4 * kRackStep, 1e-5);

    // One frame in takes the racks that stand at 1.53 to 1.52, and the direct RackBR call then
    // follows the flag, now left at "in", to 1.51.
    rig.crane->ayaklarikapattir();
    rig.frame();
    rig.crane->ayaklarkapattirdur();
    rig.crane->RackBR();
    EXPECT_NEAR(outward(rig, 3), 1.5f + kRackStep, 1e-5);
}

TEST(CraneOutriggers, RackKeyAfterTheGroupButtonReversesOnlyItsCornerAtOnce) {
    CraneRig rig;
    // Power is enough for the outrigger keys, so the hook is not released here.
    rig.crane->onOffCrane_Bool = true;
    rig.crane->ayaklariactir();
    rig.frame(3);
    rig.crane->ayaklaractirdur();
    rig.press_frame({rig.keys->supportsFL_AB, rig.keys->supportsFL_B});
    EXPECT_NEAR(outward(rig, 0), 1.5f + 2 * kRackStep, 1e-5);
    for (int i = 1; i < 4; ++i) EXPECT_NEAR(outward(rig, i), 1.5f + 3 * kRackStep, 1e-5) << i;
}

TEST(CraneOutriggers, SupportKeyAfterTheGroupButtonTakesOneStepTheFlagsOldWay) {
    struct Case { bool flag_forward; float first_step; };
    for (Case c : {Case{true, -kSupportStep}, Case{false, +kSupportStep}}) {
        CraneRig rig;
        rig.crane->onOffCrane_Bool = true;
        const auto& k = *rig.keys;
        // One frame of the key plants the flag. The group button then moves the leg three steps
        // without touching it.
        rig.press_frame({k.supportsLiftFL_AB, c.flag_forward ? k.supportsLiftFL_A : k.supportsLiftFL_B});
        rig.crane->ayakgenisac();
        rig.frame(3);
        rig.crane->ayakgenisacdur();
        float y = leg_y(rig, 0);
        rig.press_frame({k.supportsLiftFL_AB, k.supportsLiftFL_B});
        // With the flag forward, the leg goes to y - 0.02 and then back to y. With the flag
        // already back, it goes to y + 0.02 and then y + 0.04.
        EXPECT_NEAR(leg_y(rig, 0), y + c.first_step, 1e-5) << "flag forward " << c.flag_forward;
        rig.press_frame({k.supportsLiftFL_AB, k.supportsLiftFL_B});
        EXPECT_NEAR(leg_y(rig, 0), y + c.first_step + kSupportStep, 1e-5);
    }
}

TEST(CraneOutriggers, SupportGroupButtonsIgnoreTheFlags) {
    CraneRig rig;
    rig.crane->onOffCrane_Bool = true;
    rig.press_frame({rig.keys->supportsLiftBR_AB, rig.keys->supportsLiftBR_B}); // flag now "back"
    float y = leg_y(rig, 3);
    rig.crane->ayakgenisac();
    rig.frame(2);
    // A button that followed the flag would have raised the leg to y + 0.04.
    EXPECT_NEAR(leg_y(rig, 3), y - 2 * kSupportStep, 1e-5);
}

TEST(CraneOutriggers, PartsStopOnTheirTargetsAndCutCornersToReachThem) {
    CraneRig rig;
    rig.racks[1]->set_local_position({1.5f, 1.0f, 2}); // off the line between its two positions
    rig.crane->ayaklariactir();
    rig.frame();
    // The step is 0.01 long along the straight line to the target, not 0.01 on each axis.
    vec3 moved = rig.racks[1]->local_position() - vec3(1.5f, 1.0f, 2);
    EXPECT_NEAR(glm::length(moved), kRackStep, 1e-5);
    EXPECT_NEAR(glm::dot(glm::normalize(moved), glm::normalize(vec3(0.5f, -0.5f, 0))), 1.0f, 1e-5);
    // About 0.7 units remain, some 70 frames; the others show that the rack stays put. Exact
    // equality holds because the last step lands on the target itself instead of passing it.
    rig.frame(200);
    EXPECT_EQ(rig.racks[1]->local_position(), rig.crane->uPRackFR);
    rig.frame();
    EXPECT_EQ(rig.racks[1]->local_position(), rig.crane->uPRackFR);
}

} // namespace
} // namespace crane_test
