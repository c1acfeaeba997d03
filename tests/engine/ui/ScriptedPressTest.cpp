/*
 * Checks button presses made by a script through press_button, which finds a button by the
 * operation bound to it. A true result means a button took the press, and its bindings run in the
 * next step; false leaves the call to the caller. The probe's record shows which bindings ran and
 * in what order.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"

using namespace engine;
using ui_test::UiTestScene;

namespace {

// Both lookups are dereferenced unchecked, so the name must be one that Probe::describe registers.
const OperationInfo& op(UiTestScene& t, const char* name) {
    return *t.h.engine().registry().find("Probe")->operation(name);
}

// A script's down/up on an operation presses the button bound to it, through the same queue and
// bindings as a finger.
TEST(ScriptedPress, DownAndUpGoThroughTheBoundButton) {
    UiTestScene t;
    Button& a = t.probed_button("A", {300, 300});
    EXPECT_TRUE(t.canvas().press_button(*t.probe, op(t, "down"), true));
    t.h.step();
    EXPECT_EQ(t.probe->take(), "down");
    EXPECT_TRUE(a.held());
    t.down(0, {300, 300});
    EXPECT_EQ(t.probe->take(), "") << "a finger on a button the script holds";
    // The finger lets go away from the button, which must not end the script's hold: the click
    // still comes with the script's own up.
    t.up(0, {900, 100});
    EXPECT_EQ(t.probe->take(), "");
    EXPECT_TRUE(t.canvas().press_button(*t.probe, op(t, "up"), false));
    t.h.step();
    EXPECT_EQ(t.probe->take(), "up click");
}

TEST(ScriptedPress, WithoutAnActiveBoundButtonTheRunnerCallsDirectly) {
    UiTestScene t;
    Button& a = t.probed_button("A", {300, 300});
    EXPECT_FALSE(t.canvas().press_button(*t.probe, op(t, "pick"), true)) << "nothing bound to it";
    a.object().set_active(false);
    EXPECT_FALSE(t.canvas().press_button(*t.probe, op(t, "down"), true)) << "the bound button is hidden";
}

TEST(ScriptedPress, NonInteractableButtonTakesTheScriptsPressAndIgnoresIt) {
    UiTestScene t;
    Button& a = t.probed_button("A", {300, 300});
    a.interactable = false;
    // The result is true although nothing runs, so a caller does not fall back to calling the
    // operation directly.
    EXPECT_TRUE(t.canvas().press_button(*t.probe, op(t, "down"), true));
    EXPECT_TRUE(t.canvas().press_button(*t.probe, op(t, "down"), false));
    t.h.step();
    EXPECT_EQ(t.probe->take(), "");
}

TEST(ScriptedPress, HeldButtonMadeNonInteractableIsReleased) {
    UiTestScene t;
    Button& a = t.probed_button("A", {300, 300});
    t.canvas().press_button(*t.probe, op(t, "down"), true);
    t.h.step();
    a.interactable = false;
    // One step passes with the flag off, so the script's up later reaches a button that is already
    // released.
    t.h.step();
    a.interactable = true;
    t.canvas().press_button(*t.probe, op(t, "down"), false);
    t.h.step();
    EXPECT_EQ(t.probe->take(), "down up") << "released once, no click from the late up";
}

} // namespace
