// Input as components see it: edges latched once per frame, smoothed named axes, pointer axes.
#include <gtest/gtest.h>

#include "common/Harness.h"
#include "engine/input/Input.h"

namespace {

using namespace engine;

// Feeds raw key, pointer and wheel events to the input between frames and checks what a component
// would read after each step. An event shows in these readings only once h.step() has latched it,
// so each test sets its events first, steps, then reads. The key tests compare held, pressed and
// released together, so a stray edge fails as surely as a missing one. The axis tests read
// smoothed or per-frame values by name.
struct Seen {
    bool held, pressed, released;
    bool operator==(const Seen&) const = default;
};

Seen seen(Input& in, KeyCode k) { return {in.held(k), in.pressed(k), in.released(k)}; }

TEST(InputEdges, APressAndReleaseBetweenTwoFramesStillShowsOnePressedFrame) {
    testing_support::Harness h;
    h.input().set_key(KeyCode::Space, true);
    h.input().set_key(KeyCode::Space, false);
    h.step();
    // The key is already up here, yet the frame shows it held; its release is put off to the next
    // frame, so a quick tap is not lost.
    EXPECT_EQ(seen(h.input(), KeyCode::Space), (Seen{true, true, false}));
    h.step();
    EXPECT_EQ(seen(h.input(), KeyCode::Space), (Seen{false, false, true}));
    h.step();
    EXPECT_EQ(seen(h.input(), KeyCode::Space), (Seen{false, false, false}));
}

TEST(InputEdges, AHeldKeyIsPressedInItsFirstFrameOnlyAndNoneIsNeverHeld) {
    testing_support::Harness h;
    h.hold(KeyCode::Q);
    h.hold(KeyCode::None);
    h.step();
    EXPECT_EQ(seen(h.input(), KeyCode::Q), (Seen{true, true, false}));
    EXPECT_EQ(seen(h.input(), KeyCode::None), (Seen{false, false, false}));
    h.input().set_key(KeyCode::Q, false); // up and down again between frames: no edge
    h.input().set_key(KeyCode::Q, true);
    h.step();
    EXPECT_EQ(seen(h.input(), KeyCode::Q), (Seen{true, false, false}));
}

TEST(AxisSmoothing, MovesAtThreePerSecondAndSnapsThroughZeroOnReversal) {
    testing_support::Harness h;
    // At 3 per second, a 0.1 s frame moves an axis by 0.3.
    h.set_frame_time(0.1f);
    auto vertical = [&] { return h.input().axis("Vertical"); };
    h.hold(KeyCode::W);
    h.step();
    EXPECT_NEAR(vertical(), 0.3f, 1e-6f);
    // Three more frames would give 1.2; the axis stops at exactly 1.
    h.step(3);
    EXPECT_EQ(vertical(), 1.0f) << "held at its target";
    h.release(KeyCode::W);
    h.step();
    EXPECT_NEAR(vertical(), 0.7f, 1e-6f) << "returns at 3 per second";
    h.hold(KeyCode::DownArrow);
    h.step();
    // From 0.7 the axis drops to 0, then moves 0.3; without the snap it would read 0.4.
    EXPECT_NEAR(vertical(), -0.3f, 1e-6f) << "reversing snaps to 0 first";
    EXPECT_EQ(h.input().axis_raw("Vertical"), -1.0f);
    h.release(KeyCode::DownArrow);
    h.input().set_virtual_axis("Horizontal", 0.5f); // an on-screen pedal
    // Two frames allow 0.6 of travel, enough for both axes to arrive.
    h.step(2);
    EXPECT_NEAR(h.input().axis("Horizontal"), 0.5f, 1e-6f);
    EXPECT_NEAR(vertical(), 0.0f, 1e-6f);
}

TEST(PointerAxes, ArePointerAndWheelDeltasOfThisFrameTimesATenth) {
    testing_support::Harness h;
    h.input().add_pointer_motion({20, -5});
    h.input().add_wheel(2);
    h.step();
    EXPECT_FLOAT_EQ(h.input().axis("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(h.input().axis("Mouse Y"), -0.5f);
    EXPECT_FLOAT_EQ(h.input().axis("Mouse ScrollWheel"), 0.2f);
    h.step();
    EXPECT_EQ(h.input().axis("Mouse X"), 0.0f);
    EXPECT_EQ(h.input().axis("Nonsense"), 0.0f);
}

} // namespace
