/*
 * Checks that on-screen driving buttons act as real input: an AxisButton adds its value to a named
 * axis and a KeyButton holds a key down. The tests call press and release on the components
 * directly, step the harness so that the input takes the change in, and then read the axis or key.
 * A button that is disabled, deactivated or destroyed while held must give up what it was holding.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "kits/driving/AxisButton.h"
#include "kits/driving/KeyButton.h"

namespace {

using engine::KeyCode;
using kits::driving::AxisButton;
using kits::driving::KeyButton;

// The driving panel: gas and brake pedals on "Vertical", left and right on "Horizontal", a horn.
struct Panel {
    testing_support::Harness h;
    AxisButton *gas, *brake, *left, *right;
    KeyButton* horn;

    Panel() {
        auto s = std::make_unique<engine::Scene>(h.engine(), "panel");
        gas = &pedal(*s, "Gas", "Vertical", 1);
        brake = &pedal(*s, "Brake", "Vertical", -1);
        left = &pedal(*s, "Left", "Horizontal", -1);
        right = &pedal(*s, "Right", "Horizontal", 1);
        horn = &s->create_object("Horn").add_component<KeyButton>();
        horn->key = KeyCode::B;
        // Moving the pointer hands the scene over without moving the scene itself, so the button
        // pointers taken above stay valid.
        h.engine().set_scene(std::move(s));
        h.step();
    }
    static AxisButton& pedal(engine::Scene& s, const char* name, const char* axis, float v) {
        auto& b = s.create_object(name).add_component<AxisButton>();
        b.axis = axis;
        b.value = v;
        return b;
    }
    // The raw axis is not smoothed, so a test can compare it exactly one frame after a change.
    float vertical() { return h.input().axis_raw("Vertical"); }
    float horizontal() { return h.input().axis_raw("Horizontal"); }
};

TEST(AxisButton, HeldPedalsFeedTheirAxisAndLettingGoReleasesIt) {
    Panel p;
    p.gas->press();
    p.h.step();
    EXPECT_EQ(p.vertical(), 1.0f);
    EXPECT_EQ(p.horizontal(), 0.0f);
    // The smoothed axis needs time to climb, so it is given half a second before it is compared
    // with 1.
    p.h.step(30);
    EXPECT_NEAR(p.h.input().axis("Vertical"), 1.0f, 1e-6f) << "smoothed like a key";
    p.gas->release();
    p.h.step();
    EXPECT_EQ(p.vertical(), 0.0f);
}

TEST(AxisButton, TwoButtonsOnOneAxisAddUpAndReleasingOneKeepsTheOther) {
    Panel p;
    // Gas adds 1 and brake adds -1, so the sum runs 1, 0, -1, 0, 1. Letting one pedal go must take
    // away its own share and not reset the axis.
    struct Step { AxisButton* b; bool down; float vertical; } steps[] = {
        {p.gas, true, 1}, {p.brake, true, 0}, {p.gas, false, -1}, {p.gas, true, 0}, {p.brake, false, 1},
    };
    for (const Step& s : steps) {
        s.down ? s.b->press() : s.b->release();
        p.h.step();
        EXPECT_EQ(p.vertical(), s.vertical);
    }
    // The gas pedal is still held from the last step above, which is why the vertical axis must
    // stay at 1.
    p.left->press();
    p.h.step();
    EXPECT_EQ(p.horizontal(), -1.0f);
    EXPECT_EQ(p.vertical(), 1.0f) << "axes are independent";
}

TEST(AxisButton, APedalSwitchedOffWhileHeldLetsGo) {
    Panel p;
    p.gas->press();
    p.right->press();
    p.h.step();
    // One button is deactivated and the other destroyed, and neither gets a release call. The
    // right button's pointer is dead after this, so only the axes are read.
    p.gas->object().set_active(false);
    p.h.scene().destroy(p.right->object());
    p.h.step(2);
    EXPECT_EQ(p.vertical(), 0.0f);
    EXPECT_EQ(p.horizontal(), 0.0f);
}

TEST(KeyButton, ActsLikeItsKey) {
    Panel p;
    auto& in = p.h.input();
    p.horn->press();
    p.h.step();
    EXPECT_TRUE(in.pressed(KeyCode::B));
    EXPECT_TRUE(in.held(KeyCode::B));
    // The press edge lasts a single frame, while the held state stays until the release.
    p.h.step();
    EXPECT_FALSE(in.pressed(KeyCode::B));
    EXPECT_TRUE(in.held(KeyCode::B));
    p.horn->release();
    p.h.step();
    EXPECT_TRUE(in.released(KeyCode::B));
    EXPECT_FALSE(in.held(KeyCode::B));

    p.horn->press(); // a tap between two frames still counts
    p.horn->release();
    p.h.step();
    // The press must be kept until the next frame and not be cancelled by the release that came
    // before it.
    EXPECT_TRUE(in.pressed(KeyCode::B));
}

// A button for a rebindable action presses the player's key for it; without one, or with a
// stored name that is no key, the button's own.
TEST(KeyButton, PressesTheKeyThePlayerBoundToItsAction) {
    const struct {
        const char* stored; // the controls store's entry for the action; nullptr: none
        KeyCode pressed;
    } cases[] = {{"P", KeyCode::P}, {nullptr, KeyCode::B}, {"NoSuchKey", KeyCode::B}};
    for (const auto& c : cases) {
        Panel p;
        // The binding is stored before the press, since the press is when the button has to choose
        // its key.
        if (c.stored) p.h.engine().controls().set_string("KeyController.beepSound", c.stored);
        p.horn->binding = "KeyController.beepSound";
        p.horn->press();
        p.h.step();
        EXPECT_TRUE(p.h.input().held(c.pressed)) << (c.stored ? c.stored : "none");
        // When the action is bound to P, the button's own key B must stay up; in the two fallback
        // cases B is the key that goes down.
        EXPECT_EQ(p.h.input().held(KeyCode::B), c.pressed == KeyCode::B);
        // The release must lift the key that the press put down. Looking the binding up again
        // would lift Q and leave the first key stuck.
        p.h.engine().controls().set_string("KeyController.beepSound", "Q"); // changed while held
        p.horn->release();
        p.h.step();
        EXPECT_FALSE(p.h.input().held(c.pressed)) << "the key it put down comes up";
    }
}

TEST(KeyButton, SwitchedOffWhileHeldLetsItsKeyUp) {
    Panel p;
    p.horn->press();
    p.h.step();
    // Only the component is disabled here and release is not called, so the key has to come up
    // through the disabling itself.
    p.horn->set_enabled(false);
    p.h.step();
    EXPECT_FALSE(p.h.input().held(KeyCode::B));
}

} // namespace
