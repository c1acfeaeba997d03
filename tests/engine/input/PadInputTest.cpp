// The game pad as components see it: sticks past the dead zone, triggers driving the named axes
// and counting as buttons, Start as Esc, the right stick as the pointer, and nothing left held
// when the pad goes away.
#include <gtest/gtest.h>

#include "common/Harness.h"
#include "engine/input/Input.h"

namespace {

using namespace engine;

TEST(PadInput, SticksReadZeroInsideTheDeadZoneAndReachOneAtTheEnd) {
    testing_support::Harness h;
    struct Case { float raw, read; } cases[] = {{0.15f, 0.0f}, {-0.2f, 0.0f}, {0.6f, 0.5f}, {-1.0f, -1.0f}, {3.0f, 1.0f}, {NAN, 0.0f}};
    for (auto c : cases) {
        h.input().set_pad_axis(PadAxis::LeftY, c.raw);
        h.step();
        EXPECT_NEAR(h.input().pad_axis(PadAxis::LeftY), c.read, 1e-6f) << c.raw;
    }
}

TEST(PadInput, TriggersDriveAndTheLeftStickSteersThroughTheNamedAxes) {
    testing_support::Harness h;
    h.set_frame_time(1.0f); // the axes reach their targets in one frame
    h.input().set_pad_axis(PadAxis::RightTrigger, 1.0f);
    h.input().set_pad_axis(PadAxis::LeftX, -1.0f);
    h.step();
    EXPECT_FLOAT_EQ(h.input().axis("Vertical"), 1.0f);
    EXPECT_FLOAT_EQ(h.input().axis("Horizontal"), -1.0f);
    EXPECT_TRUE(h.input().held(KeyCode::PadRightTrigger));
    h.input().set_pad_axis(PadAxis::LeftTrigger, 1.0f); // both pedals: they cancel
    h.step();
    EXPECT_FLOAT_EQ(h.input().axis("Vertical"), 0.0f);
    EXPECT_TRUE(h.input().pad_in_use());
    h.input().add_pointer_motion({1.0f, 0.0f}); // the mouse moves: prompts go back to keys
    EXPECT_FALSE(h.input().pad_in_use());
}

TEST(PadInput, StartIsEscAndTheRightStickTurnsThePointerAxes) {
    testing_support::Harness h;
    h.hold(KeyCode::PadStart);
    h.input().set_pad_axis(PadAxis::RightX, 1.0f);
    h.step();
    EXPECT_TRUE(h.input().pressed(KeyCode::Escape));
    EXPECT_NEAR(h.input().axis("Mouse X"), Input::kPadLookSpeed / 60.0f, 1e-5f);
}

TEST(PadInput, APadThatGoesAwayLeavesNothingHeldButTheKeyboardKeepsItsKeys) {
    testing_support::Harness h;
    h.hold(KeyCode::PadA);
    h.hold(KeyCode::W);
    h.input().set_pad_axis(PadAxis::RightTrigger, 1.0f);
    h.step();
    h.input().release_pad();
    h.step();
    EXPECT_FALSE(h.input().held(KeyCode::PadA));
    EXPECT_FALSE(h.input().held(KeyCode::PadRightTrigger));
    EXPECT_TRUE(h.input().held(KeyCode::W));
}

TEST(PadInput, AVirtualKeyIsHeldUntilItsDeviceLetsGoEvenWhileTheKeyItselfIsUp) {
    testing_support::Harness h;
    h.input().set_virtual_key(KeyCode::G, true);
    h.step();
    EXPECT_TRUE(h.input().pressed(KeyCode::G));
    h.release(KeyCode::G); // the keyboard's own G is up: the pad still holds it
    h.step();
    EXPECT_TRUE(h.input().held(KeyCode::G));
    h.input().set_virtual_key(KeyCode::G, false);
    h.step();
    EXPECT_TRUE(h.input().released(KeyCode::G));
}

} // namespace
