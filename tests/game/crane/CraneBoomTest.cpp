// Slewing, luffing, telescoping and the luffing cylinder.
#include <gtest/gtest.h>

#include "CraneRig.h"

namespace crane_test {
namespace {

using engine::quat;

// Compares the angle between the two rotations, not Euler values, which can read back in another
// form, such as 350 for -10.
void expect_rotation(quat actual, quat expected, const char* what) {
    EXPECT_LT(engine::angle_between(actual, expected), 1e-2f) << what;
}

struct LuffCase {
    float start, min, max;
    bool up;
    float expected;
};

// Angles are compared as read back, from 0 to 360. A start of 350 is therefore over a top of 60
// and lands on 60 even when raising, while 10 is under a bottom of 300 and lands on 300 even when
// lowering.
TEST(CraneBoom, FirstLuffStepFromOutsideTheLimitsLandsOnTheBoundItPasses) {
    const LuffCase cases[] = {
        {350, 0, 60, true, 60},      // read back as 350, not -10: above the top
        {350, 0, 60, false, 60},
        {10, 20, 60, true, 20},
        {70, 0, 60, false, 60},
        {10, 300, 359, false, 300},
        {59.95f, 0, 60, true, 60},   // a step that would overshoot stops exactly on the bound
        {0.05f, 0, 60, false, 0},
    };
    for (const LuffCase& c : cases) {
        // A new rig for each case, so that no angle or held command carries over from the one
        // before.
        CraneRig rig;
        rig.boom->set_local_euler({c.start, 0, 0});
        rig.crane->minValueArrow0 = c.min;
        rig.crane->maxValueArrow0 = c.max;
        if (c.up) rig.crane->kolukaldir();
        else rig.crane->koluindir();
        rig.frame();
        expect_rotation(rig.boom->local_rotation(), engine::euler(c.expected, 0, 0), "luff case");
        EXPECT_NEAR(rig.boom_angle(), c.expected, 1e-3) << "start " << c.start << (c.up ? " up" : " down");
    }
}

TEST(CraneBoom, LuffingKeepsTheStartingYawAndRollAndOverwritesOtherTurns) {
    CraneRig rig;
    rig.boom->set_local_euler({30, 15, 5});
    // This frame lets the crane store 30, 15, 5 before the boom is turned from outside. The luff
    // step then starts from the stored 30, not from 45, and puts yaw and roll back to 15 and 5.
    rig.frame();
    rig.boom->set_local_euler({45, 90, 0}); // something else turns the boom
    rig.crane->kolukaldir();
    rig.frame();
    expect_rotation(rig.boom->local_rotation(), engine::euler(30 + kLuffStep, 15, 5), "stored angles win");
}

TEST(CraneBoom, HeldAtTheEndStopTheBoomStaysWhileThePanelCountsOnToItsClamp) {
    CraneRig rig;
    rig.boom->set_local_euler({0, 0, 0});
    // Lowering counts the panel up, here from 1715. The stored value ends at 1721 while the text
    // stops at 1720, so the two are checked separately.
    rig.panel->meterArrowPos2 = 1715;
    rig.panel->arrowPos2 = 80;
    rig.crane->koluindir();
    rig.frame(10);
    EXPECT_EQ(rig.boom->local_rotation(), engine::euler(0, 0, 0));
    EXPECT_EQ(rig.ui.position2->text, "1720");
    EXPECT_EQ(rig.panel->meterArrowPos2, 1721) << "one beyond between frames";
    EXPECT_FLOAT_EQ(rig.panel->arrowPos2, 87.3f);
    EXPECT_NEAR(rig.ui.luffMarker->node().position().y, 87.3f + kMarkerStep, 1e-4) << "drawn a step beyond";
    EXPECT_NEAR(rig.ui.luffMarker->node().position().x, 270.78f, 1e-4);
}

TEST(CraneBoom, SectionsTelescopeTogetherEachStoppingOnItsOwnTarget) {
    CraneRig rig;
    // Two and a half steps of travel: the third frame covers only the remaining half step and
    // stops exactly on the target, while the other sections go on for all five frames.
    rig.crane->forArrow_0 = {0, 0, 0.5f + 2.5f * kTelescopeStep}; // the shortest travel
    rig.crane->forArrow_3 = {0.3f, 0, 0.9f};                       // off the line: moves diagonally
    rig.crane->koluzatac();
    rig.frame(5);
    EXPECT_EQ(rig.sections[0]->local_position(), rig.crane->forArrow_0);
    EXPECT_NEAR(rig.sections[1]->local_position().z, 0.5f + 5 * kTelescopeStep, 1e-5);
    // From (0, 0, 0.5) to (0.3, 0, 0.9) the offset is (0.3, 0, 0.4), 0.5 long. The step is
    // measured along that line and not per axis, so five frames cover five steps of length.
    vec3 travelled = rig.sections[3]->local_position() - vec3(0, 0, 0.5f);
    EXPECT_NEAR(glm::length(travelled), 5 * kTelescopeStep, 1e-5);
    EXPECT_NEAR(glm::dot(glm::normalize(travelled), glm::normalize(vec3(0.3f, 0, 0.4f))), 1.0f, 1e-5);

    // The command is still held, so these frames carry sections 1 and 2 to their common target at
    // z = 2; sections 0 and 3 have targets of their own.
    rig.frame(400);
    for (int i = 1; i < 3; ++i) EXPECT_EQ(rig.sections[i]->local_position(), vec3(0, 0, 2));
    EXPECT_EQ(rig.panel->meterArrowPos1, -1) << "the counter keeps counting down to its clamp";
    EXPECT_EQ(rig.ui.position1->text, "0");
    EXPECT_EQ(rig.ui.telescopeMarker->color, (engine::Color32{0, 255, 2, 255}));
}

TEST(CraneBoom, ShortOrGappySectionListsMoveWhatTheyHave) {
    CraneRig rig;
    // The list is shorter than the set of targets and has a gap: the null entry is skipped, and
    // section 1, no longer listed, stays at 0.5.
    rig.crane->arrowFor = {rig.sections[0], nullptr};
    rig.crane->koluzatac();
    rig.frame();
    EXPECT_NEAR(rig.sections[0]->local_position().z, 0.5f + kTelescopeStep, 1e-5);
    EXPECT_NEAR(rig.sections[1]->local_position().z, 0.5f, 1e-6);
    // Extending is still held here, but with no sections listed nothing moves any further.
    rig.crane->arrowFor.clear();
    rig.frame();
    EXPECT_NEAR(rig.sections[0]->local_position().z, 0.5f + kTelescopeStep, 1e-5);
}

TEST(CraneBoom, SlewTurnsAboutTheWorldVerticalWithoutEndStop) {
    CraneRig rig;
    const quat tilt = engine::euler(10, 0, 0); // the carrier stands on a slope
    rig.turntable->set_local_rotation(tilt);
    rig.crane->kabinsagac();
    rig.frame(805);
    // The slew is multiplied on the left of the tilt, which makes it a turn about the world's y
    // axis; the other order would turn about the tilted one. 402.5 degrees is more than a full
    // circle, so a stop anywhere on the way would show.
    expect_rotation(rig.turntable->rotation(), engine::euler(0, 805 * kSlewStep, 0) * tilt, "402.5 degrees about y");
    EXPECT_NEAR(rig.panel->rotZ, -805 * kDialStep, 1e-2);
    EXPECT_EQ(rig.ui.rotation->text, "-80");
}

TEST(CraneBoom, CylinderHalvesFaceEachOtherAfterTheBoomMovesInTheSameFrame) {
    CraneRig rig;
    rig.crane->kolukaldir();
    rig.frame(50);
    vec3 a = rig.cylinderA->position(), b = rig.cylinderB->position();
    // A dot product of 1 between unit vectors means the same direction. Both positions are read
    // after the frame, so aiming before the boom moved would leave the halves slightly off.
    EXPECT_NEAR(glm::dot(rig.cylinderA->forward(), glm::normalize(b - a)), 1.0f, 1e-5);
    EXPECT_NEAR(glm::dot(rig.cylinderB->forward(), glm::normalize(a - b)), 1.0f, 1e-5);
}

TEST(CraneBoom, CylinderWithOneHalfMissingIsLeftAlone) {
    CraneRig rig;
    // Each half needs the other as the point to face, so without A the remaining half keeps its
    // local rotation even while the boom rises.
    rig.crane->pisA = nullptr;
    quat before = rig.cylinderB->local_rotation();
    rig.crane->kolukaldir();
    rig.frame(10);
    EXPECT_EQ(rig.cylinderB->local_rotation(), before);
}

} // namespace
} // namespace crane_test
