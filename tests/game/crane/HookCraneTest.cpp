// Releasing and stowing the hook, the rope joint and its length, and the cases the hook's design
// leaves open: a rope step while stowed, a negative length, a second release, a second stow.
#include <gtest/gtest.h>

#include "CraneRig.h"
#include "engine/core/Log.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ConstantForce.h"
#include "game/crane/HookButtonsCrane.h"

namespace crane_test {
namespace {

using engine::ConfigurableJoint;
using engine::ConstantForce;
using engine::JointMotion;

// Counts the rope joints still in force on the hook. A component marked for destruction can still
// be in the hook's list, so it is left out; otherwise a stow checked in the same frame would seem
// to have kept its joint.
int joints(const CraneRig& rig) {
    int n = 0;
    for (auto& c : rig.hook->components())
        if (dynamic_cast<ConfigurableJoint*>(c.get()) && !c->pending_destroy()) ++n;
    return n;
}

// The same count for the constant force that a release adds beside the joint.
int forces(const CraneRig& rig) {
    int n = 0;
    for (auto& c : rig.hook->components())
        if (dynamic_cast<ConstantForce*>(c.get()) && !c->pending_destroy()) ++n;
    return n;
}

// The stowed state in full: the position must match the rest point exactly, the rotation to within
// a tiny angle, the body must be kinematic, and neither joint nor force may remain to pull on it.
void expect_on_rest_point(const CraneRig& rig) {
    EXPECT_EQ(rig.hook->node().position(), rig.hookPoint->position());
    EXPECT_LT(engine::angle_between(rig.hook->node().rotation(), rig.hookPoint->rotation()), 1e-3f);
    EXPECT_TRUE(rig.hookBody->is_kinematic());
    EXPECT_EQ(joints(rig), 0);
    EXPECT_EQ(forces(rig), 0);
}

TEST(HookCrane, ReleaseHangsTheHookOnARopeJointUnderTheBoom) {
    CraneRig rig;
    rig.power_and_arm();
    EXPECT_FALSE(rig.hookBody->is_kinematic());
    EXPECT_FLOAT_EQ(rig.hookBody->drag, 2.0f);
    auto* joint = rig.hook->get_component<ConfigurableJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->x_motion, JointMotion::Locked);
    EXPECT_EQ(joint->y_motion, JointMotion::Limited);
    EXPECT_EQ(joint->z_motion, JointMotion::Locked);
    EXPECT_EQ(joint->angular_x_motion, JointMotion::Free) << "the hook swings";
    EXPECT_EQ(joint->angular_y_motion, JointMotion::Locked) << "but does not spin";
    EXPECT_EQ(joint->angular_z_motion, JointMotion::Free);
    EXPECT_EQ(joint->connected_body.get(), rig.boomHead);
    EXPECT_EQ(joint->anchor, vec3(0, 0.62f, 0));
    // The length itself already starts at 2, but a fresh joint has a limit of 0 until a rope step
    // writes the length into it.
    EXPECT_FLOAT_EQ(joint->linear_limit.limit, 0.0f) << "no rope step yet";
    auto* force = rig.hook->get_component<ConstantForce>();
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(force->force, vec3(0)) << "zero until the first rope step";
    EXPECT_FALSE(rig.dopCable->active_self());
}

// With the vertical axis limited to 0 the joint holds the hook as if locked, so gravity cannot
// lower it over the 120 frames.
TEST(HookCrane, WithoutARopeStepTheReleasedHookKeepsItsHeight) {
    CraneRig rig;
    float rest = rig.hookPoint->position().y;
    rig.power_and_arm();
    rig.frame(120);
    EXPECT_NEAR(rig.hook->node().position().y, rest, 0.02f);
}

TEST(HookCrane, OnePayOutStepDropsTheHookToTheWholeRopeLength) {
    CraneRig rig;
    float rest = rig.hookPoint->position().y;
    rig.power_and_arm();
    // The start and stop calls enclose a single frame, so exactly one step is added. The joint
    // then gets the whole length, 2 plus one step, and not just the step, so the hook drops by
    // more than 2 from its rest height.
    rig.crane->halatindirac();
    rig.frame();
    rig.crane->halatindiracdur();
    auto* joint = rig.hook->get_component<ConfigurableJoint>();
    EXPECT_NEAR(joint->linear_limit.limit, 2 + kRopeStep, 1e-5);
    EXPECT_EQ(joint->linear_limit.bounciness, 0.0f);
    EXPECT_EQ(joint->linear_limit.contact_distance, 0.0f);
    EXPECT_EQ(rig.hook->get_component<ConstantForce>()->force, vec3(0, 0.01f, 0));
    // The drop is damped by the body's drag, so the height is read only after the hook has had 240
    // frames to settle.
    rig.frame(240);
    EXPECT_NEAR(rig.hook->node().position().y, rest - (2 + kRopeStep), 0.05f);
}

TEST(HookCrane, StowFromASwingLandsExactlyOnTheRestPoseAndStays) {
    CraneRig rig;
    rig.power_and_arm();
    rig.hold(rig.keys->hook_AB);
    rig.hold(rig.keys->hookUp_A);
    rig.frame(10);
    rig.release(rig.keys->hookUp_A);
    rig.release(rig.keys->hook_AB);
    // A sideways push makes the hook swing, and the assertion below makes sure it really is away
    // from its rest point; a stow from the rest pose would prove nothing.
    rig.hookBody->set_velocity({3, 0, 2});
    rig.frame(20);
    ASSERT_GT(glm::length(rig.hook->node().position() - rig.hookPoint->position()), 0.3f);

    rig.h.tap(rig.keys->onOffHook); // the read-outs all show "0"
    expect_on_rest_point(rig);
    EXPECT_TRUE(rig.dopCable->active_self());
    // More frames with physics running show that nothing left over from the release drags the hook
    // off again.
    rig.frame(30);
    expect_on_rest_point(rig);
}

TEST(HookCrane, HookKeyStowsOnlyWhileEveryReadOutShowsZero) {
    struct Case { const char* name; std::vector<KeyCode> away, back; int frames_away, frames_back; };
    // This rig only supplies the key bindings for the table; each case below runs on a fresh rig,
    // so no read-out carries over.
    CraneRig probe;
    const auto& k = *probe.keys;
    // Slewing back takes as many frames as slewing away, 15 and 15. Telescope and luff get one
    // frame more, 3 after 2, which does no harm because their counters stop at 0.
    const Case cases[] = {
        {"slew", {k.rotationCraneLeft}, {k.rotationCraneRight}, 15, 15},
        {"telescope", {k.arrow_AB, k.arrowBack_B}, {k.arrow_AB, k.arrowForward_A}, 2, 3},
        {"luff", {k.arrowDown}, {k.arrowUp}, 2, 3},
    };
    for (const Case& c : cases) {
        CraneRig rig;
        rig.power_and_arm();
        for (KeyCode key : c.away) rig.hold(key);
        rig.frame(c.frames_away);
        for (KeyCode key : c.away) rig.release(key);
        rig.frame();
        rig.h.tap(rig.keys->onOffHook);
        // A refused stow changes nothing: the cable object stays hidden and the hook stays on its
        // rope.
        EXPECT_FALSE(rig.dopCable->active_self()) << c.name << ": a read-out is not \"0\"";
        EXPECT_FALSE(rig.hookBody->is_kinematic()) << c.name;

        for (KeyCode key : c.back) rig.hold(key);
        rig.frame(c.frames_back);
        for (KeyCode key : c.back) rig.release(key);
        rig.frame();
        rig.h.tap(rig.keys->onOffHook);
        EXPECT_TRUE(rig.dopCable->active_self()) << c.name << ": back to \"0\"";
        expect_on_rest_point(rig);
        // The snapshot is taken after the stow, so a boom key that still worked would show up as a
        // difference.
        auto before = rig.snapshot();
        rig.press_frame({rig.keys->rotationCraneLeft});
        EXPECT_EQ(rig.snapshot(), before) << c.name << ": stowing disarms the boom keys";
    }
}

// A release through hokac frees the body, but unlike the hook key it neither hides the cable
// object nor arms the boom keys.
TEST(HookCrane, HookButtonsMoveTheHookButLeaveTheKeyboardState) {
    CraneRig rig;
    rig.crane->onOffCrane_Bool = true;
    rig.frame();
    rig.crane->hokac();
    rig.frame();
    EXPECT_FALSE(rig.hookBody->is_kinematic());
    EXPECT_TRUE(rig.dopCable->active_self());
    auto before = rig.snapshot();
    rig.press_frame({rig.keys->rotationCraneLeft});
    EXPECT_EQ(rig.snapshot(), before) << "the boom keys stay disarmed";

    rig.crane->hokkapat();
    rig.frame();
    expect_on_rest_point(rig);
}

TEST(HookCrane, RopeStepsWhileStowedOnlyChangeTheLength) {
    CraneRig rig;
    rig.frame();
    rig.crane->halatkaldirac();
    rig.frame(5);
    rig.crane->halatkaldiracdur();
    // Five frames between start and stop take five steps off the initial 2, although there is no
    // joint yet to take the limit.
    EXPECT_NEAR(rig.crane->limitHook, 2 - 5 * kRopeStep, 1e-5);
    expect_on_rest_point(rig);

    rig.crane->hokac();
    rig.frame();
    EXPECT_FLOAT_EQ(rig.hook->get_component<ConfigurableJoint>()->linear_limit.limit, 0.0f)
        << "the new joint waits for the next rope step";
}

TEST(HookCrane, ANegativeRopeLengthHoldsTheHookAtTheAnchor) {
    CraneRig rig;
    float rest = rig.hookPoint->position().y;
    // Starting just above zero lets ten steps carry the length below it; the assertion further
    // down confirms that they did. The joint must then treat the negative length like 0 and keep
    // the hook at its rest height.
    rig.crane->limitHook = 0.02f;
    rig.crane->hokac();
    rig.crane->halatkaldirac();
    rig.frame(10);
    rig.crane->halatkaldiracdur();
    ASSERT_LT(rig.crane->limitHook, 0.0f);
    rig.frame(60);
    EXPECT_NEAR(rig.hook->node().position().y, rest, 0.02f);
}

TEST(HookCrane, ASecondReleaseKeepsTheOneJointAndItsRopeLength) {
    CraneRig rig;
    rig.crane->hokac();
    rig.crane->halatindirac();
    rig.frame();
    rig.crane->halatindiracdur();
    rig.crane->hokac();
    rig.frame();
    EXPECT_EQ(joints(rig), 1);
    EXPECT_EQ(forces(rig), 1);
    // The limit tells the old joint from a new one: a replacement would be back at 0 until the
    // next rope step.
    EXPECT_NEAR(rig.hook->get_component<ConfigurableJoint>()->linear_limit.limit, 2 + kRopeStep, 1e-5);
}

TEST(HookCrane, AStowWhileStowedPutsTheHookBackOnItsRestPoint) {
    CraneRig rig;
    rig.hook->node().set_position(rig.hookPoint->position() + vec3(0, 0.5f, 0)); // knocked off
    rig.crane->hokkapat();
    rig.frame();
    expect_on_rest_point(rig);
    // No frame runs between these calls, so the joint from the first release may still be awaiting
    // destruction when the last call looks for one. That call must add a new joint rather than
    // count on the old one.
    rig.crane->hokac();
    rig.crane->hokkapat();
    rig.crane->hokac();
    rig.frame(3);
    EXPECT_EQ(joints(rig), 1) << "stow and release in one frame leave one joint";
}

TEST(HookCrane, AHookWithoutABodyStaysPutWithALogLine) {
    CraneRig rig;
    rig.h.scene().destroy(*rig.hookBody);
    // The frame lets the destruction take effect, and the log is then emptied so that the first
    // line read at the end comes from the release or stow attempted below. The rig's hookBody must
    // not be used after this.
    rig.frame();
    engine::Log::take();
    vec3 where = rig.hook->node().position();
    rig.power_and_arm();
    rig.crane->hokkapat();
    rig.frame();
    EXPECT_EQ(rig.hook->node().position(), where);
    EXPECT_EQ(joints(rig), 0);
    auto lines = engine::Log::take();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("has no RigidBody"), std::string::npos) << lines.front();
}

TEST(HookCrane, TheSwitchLearnsEveryFrameWhetherTheHookIsStowed) {
    CraneRig rig;
    // The flag is set wrong by hand, so finding it true after one frame proves that it is written
    // anew and not merely left from the start.
    rig.modeSwitch->checkOoOffCraneTruck = false;
    rig.frame();
    EXPECT_TRUE(rig.modeSwitch->checkOoOffCraneTruck);
    rig.power_and_arm();
    rig.frame();
    EXPECT_FALSE(rig.modeSwitch->checkOoOffCraneTruck);
    rig.crane->hokkapat();
    rig.frame();
    EXPECT_TRUE(rig.modeSwitch->checkOoOffCraneTruck);
}

TEST(HookButtonsCrane, OnlyTheButtonForTheHooksStateIsOffered) {
    CraneRig rig;
    auto& release = rig.h.scene().create_object("ReleaseButton");
    auto& stow = rig.h.scene().create_object("StowButton");
    auto& offer = rig.h.scene().create_object("HookButtons").add_component<game::crane::HookButtonsCrane>();
    offer.hook = rig.hook;
    offer.releaseButton = &release;
    offer.stowButton = &stow;
    // A frame is run after each change of the hook's state before the buttons are read, since the
    // component sets them as the scene steps.
    rig.frame();
    EXPECT_TRUE(release.active_self());
    EXPECT_FALSE(stow.active_self());
    rig.crane->hokac();
    rig.frame();
    EXPECT_FALSE(release.active_self());
    EXPECT_TRUE(stow.active_self());
    rig.crane->hokkapat();
    rig.frame();
    EXPECT_TRUE(release.active_self());
    EXPECT_FALSE(stow.active_self());
}

} // namespace
} // namespace crane_test
