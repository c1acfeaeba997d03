#include <gtest/gtest.h>

#include "UiTestScene.h"

using namespace engine;
using ui_test::UiTestScene;

namespace {

constexpr vec2 kOnA{300, 300}, kOnB{600, 300}, kOff{900, 600};

struct PressCase {
    const char* name;
    vec2 down;
    vec2 up;
    const char* calls_on_a;
};

// Press on down over the button, release on up wherever the pointer is (hold-to-move), click
// only when the up lands on the button that was pressed.
const PressCase kPresses[] = {
    {"down and up on the button", kOnA, kOnA, "down up click"},
    {"up outside it", kOnA, kOff, "down up"},
    {"up on another button", kOnA, kOnB, "down up"},
    {"down elsewhere, up on it", kOff, kOnA, ""},
    {"up at the far edge of the face", kOnA, {349, 349}, "down up click"},
};

TEST(Button, PressReleaseAndClick) {
    for (const auto& c : kPresses) {
        SCOPED_TRACE(c.name);
        UiTestScene t;
        t.probed_button("A", kOnA);
        Button& b = t.button("B", kOnB, {100, 100});
        t.set(b, "onPress", {{"call", "@Probe:Probe.pick"}, {"arg", 1}});
        t.down(UiCanvas::kMousePointer, c.down);
        t.up(UiCanvas::kMousePointer, c.up);
        EXPECT_EQ(t.probe->take(), c.calls_on_a);
    }
}

TEST(Button, ReleaseFiresOnTheFrameThePointerLifts) {
    UiTestScene t;
    Button& a = t.probed_button("A", kOnA);
    t.canvas().pointer_down_canvas(0, kOnA);
    EXPECT_EQ(t.probe->take(), "") << "events wait for the frame's input phase";
    t.h.step();
    EXPECT_EQ(t.probe->take(), "down");
    EXPECT_TRUE(a.held());
    t.h.step(30);
    EXPECT_EQ(t.probe->take(), "") << "holding presses once";
    t.up(0, kOff);
    EXPECT_EQ(t.probe->take(), "up");
    EXPECT_FALSE(a.held());
}

TEST(Button, WindowPixelsReachTheButtonDrawnThere) {
    UiTestScene t;
    t.probed_button("A", kOnA);
    // A 2560 x 1440 window shows the canvas at twice the size; (300, 300) sits at (600, 840).
    t.canvas().pointer_down(0, {600, 840}, {2560, 1440});
    t.canvas().pointer_up(0, {600, 840}, {2560, 1440});
    t.h.step();
    EXPECT_EQ(t.probe->take(), "down up click");
}

TEST(Button, TwoTouchesHoldTwoButtons) {
    UiTestScene t;
    Button& a = t.probed_button("A", kOnA);
    Button& b = t.button("B", kOnB, {100, 100});
    t.set(b, "onPress", "@Probe:Probe.edited");
    t.set(b, "onRelease", {{"call", "@Probe:Probe.pick"}, {"arg", 2}});
    t.down(1, kOnA);
    t.down(2, kOnB);
    EXPECT_EQ(t.probe->take(), "down edited");
    EXPECT_TRUE(a.held() && b.held());
    t.up(1, kOff);
    EXPECT_EQ(t.probe->take(), "up");
    EXPECT_TRUE(b.held()) << "the other finger still holds its button";
    t.up(2, kOnB);
    EXPECT_EQ(t.probe->take(), "pick2");
}

TEST(Button, TwoFingersOnOneButtonPressOnceAndReleaseWithTheLast) {
    UiTestScene t;
    Button& a = t.probed_button("A", kOnA);
    t.down(1, kOnA);
    t.down(2, kOnA);
    EXPECT_EQ(t.probe->take(), "down");
    t.up(1, kOnA);
    EXPECT_EQ(t.probe->take(), "");
    EXPECT_TRUE(a.held());
    t.up(2, kOnA);
    EXPECT_EQ(t.probe->take(), "up click");
}

// A button that does not take presses swallows the pointer: nothing under it is pressed either.
TEST(Button, NonInteractableButtonIgnoresPresses) {
    UiTestScene t;
    t.probed_button("Under", kOnA);
    Button& over = t.button("Over", kOnA, {100, 100});
    t.set(over, "onPress", "@Probe:Probe.edited");
    over.interactable = false;
    t.down(0, kOnA);
    t.up(0, kOnA);
    EXPECT_EQ(t.probe->take(), "");
    EXPECT_EQ(over.tint(), over.disabledColor);
}

struct LossCase {
    const char* name;
    void (*lose)(Button&);
};

// Whatever makes a held button stop taking presses releases it on the next frame, once, without
// a click; the finger lifting later does nothing more.
const LossCase kLosses[] = {
    {"made non-interactable", [](Button& b) { b.interactable = false; }},
    {"component disabled", [](Button& b) { b.set_enabled(false); }},
    {"object hidden", [](Button& b) { b.object().set_active(false); }},
    {"parent hidden", [](Button& b) { b.node().parent()->object().set_active(false); }},
};

TEST(Button, HeldButtonThatStopsTakingPressesIsReleased) {
    for (const auto& c : kLosses) {
        SCOPED_TRACE(c.name);
        UiTestScene t;
        SceneObject& panel = t.scene().create_object("Panel");
        Button& a = t.probed_button("A", kOnA, &panel);
        t.down(0, kOnA);
        EXPECT_EQ(t.probe->take(), "down");
        c.lose(a);
        t.h.step();
        EXPECT_EQ(t.probe->take(), "up");
        EXPECT_FALSE(a.held());
        t.up(0, kOnA);
        EXPECT_EQ(t.probe->take(), "");
    }
}

// A crane moving while its button is held must stop even when the button is destroyed (gone
// before the canvas sees it): the release bindings it had when pressed still run, once.
TEST(Button, DestroyedWhileHeldStillRunsItsRelease) {
    UiTestScene t;
    Button& a = t.probed_button("A", kOnA);
    t.down(0, kOnA);
    t.scene().destroy(a.object());
    t.scene().flush_destroys();
    t.h.step();
    EXPECT_EQ(t.probe->take(), "down up");
    t.up(0, kOnA);
    EXPECT_EQ(t.probe->take(), "");
}

TEST(Button, FocusLossLetsGoOfEverythingWithoutClicks) {
    UiTestScene t;
    t.probed_button("A", kOnA);
    Button& b = t.button("B", kOnB, {100, 100});
    t.set(b, "onRelease", "@Probe:Probe.edited");
    t.down(1, kOnA);
    t.down(2, kOnB);
    t.canvas().cancel_pointers();
    t.h.step();
    EXPECT_EQ(t.probe->take(), "down up edited");
    t.up(1, kOnA);
    t.up(2, kOnB);
    EXPECT_EQ(t.probe->take(), "");
}

TEST(Button, SecondDownWithoutAnUpLetsGoOfTheFirst) {
    UiTestScene t;
    t.probed_button("A", kOnA);
    t.down(0, kOnA);
    t.down(0, kOff); // the up was lost
    EXPECT_EQ(t.probe->take(), "down up");
}

TEST(Button, LooksPressedOnlyWhileTheHoldingPointerIsOverIt) {
    UiTestScene t;
    Button& a = t.probed_button("A", kOnA);
    EXPECT_EQ(a.tint(), a.normalColor);
    t.down(0, kOnA);
    EXPECT_EQ(a.tint(), a.pressedColor);
    t.move(0, kOff);
    EXPECT_EQ(a.tint(), a.normalColor);
    EXPECT_TRUE(a.held());
    t.move(0, kOnA);
    EXPECT_EQ(a.tint(), a.pressedColor);
}

} // namespace
