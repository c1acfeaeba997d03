// The five rope lines, drawn every frame in every state of the crane and the hook.
#include <gtest/gtest.h>

#include "CraneRig.h"

namespace crane_test {
namespace {

using Crane = game::crane::CraneController;

// The table of ends has to keep the order of rig.lines, boom rope first. The points are compared
// exactly and in world space, so a line written before its points finished moving in that frame
// would fail. The count is asserted first because the checks below read two points.
void expect_ropes_follow_their_points(const CraneRig& rig, const char* when) {
    const Crane& c = *rig.crane;
    const Crane::NodeRef* ends[5][2] = {{&c.pointCable_1A, &c.pointCable_2A}, {&c.pointHook1A, &c.pointHook2A},
                                        {&c.pointHook1B, &c.pointHook2B}, {&c.pointHook1C, &c.pointHook2C},
                                        {&c.pointHook1D, &c.pointHook2D}};
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(rig.lines[i]->position_count(), 2) << when;
        EXPECT_EQ(rig.lines[i]->get_position(0), ends[i][0]->get()->position()) << when << " rope " << i;
        EXPECT_EQ(rig.lines[i]->get_position(1), ends[i][1]->get()->position()) << when << " rope " << i;
    }
}

TEST(CraneRopes, LinesFollowTheirPointsStowedReleasedPoweredOrNot) {
    CraneRig rig;
    // Buttons work without power, so the points really move while the crane is off and the hook is
    // stowed.
    rig.crane->kabinsagac();
    rig.crane->kolukaldir();
    rig.frame(3);
    expect_ropes_follow_their_points(rig, "stowed, crane off");
    // Just the slew stops here. The luff button stays down to the end, so the boom's points keep
    // moving through all three checks.
    rig.crane->kabinsagacdur();
    rig.power_and_arm();
    rig.crane->halatindirac();
    rig.frame(30);
    expect_ropes_follow_their_points(rig, "released, paying out");
    rig.crane->onOffCrane_Bool = false;
    rig.frame(10);
    expect_ropes_follow_their_points(rig, "released, crane off");
}

TEST(CraneRopes, HookRopeTwoGetsItsWidthBackEveryFrameTheOthersKeepTheirs) {
    CraneRig rig;
    rig.frame();
    EXPECT_FLOAT_EQ(rig.lines[2]->widthMultiplier, 0.017f);
    // A width that differs from both the rig's 0.05 and 0.017 shows which lines the frame writes:
    // index 2, hook rope two, alone goes back.
    for (auto* line : rig.lines) line->widthMultiplier = 0.3f;
    rig.frame();
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(rig.lines[i]->widthMultiplier, i == 2 ? 0.017f : 0.3f) << i;
}

TEST(CraneRopes, ALongerPointListIsCutBackToTwo) {
    CraneRig rig;
    rig.lines[0]->positions = {vec3(1), vec3(2), vec3(3), vec3(4)};
    rig.frame();
    EXPECT_EQ(rig.lines[0]->position_count(), 2);
}

} // namespace
} // namespace crane_test
