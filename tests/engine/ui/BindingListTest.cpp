/*
 * Checks the operation bindings of UI widgets: how one or several are set from JSON, run by
 * pointer or text input, and written back. Each test builds a UiTestScene, sets a binding field
 * through it and drives the widget with simulated input. The bound operations belong to a Probe
 * that notes each call as a word, and take() returns those words in call order. Bindings are
 * resolved when they are set, so their targets have to exist by then.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"

using namespace engine;
using ui_test::UiTestScene;

namespace {

TEST(BindingList, CallsRunInOrderWithTheirArguments) {
    UiTestScene t;
    Button& a = t.button("A", {300, 300}, {100, 100});
    t.set(a, "onClick", json::array({{{"call", "@Probe:Probe.pick"}, {"arg", 3}}, "@Probe:Probe.clicked",
                                     {{"call", "@Probe:Probe.pick"}, {"arg", 5}}}));
    t.down(0, {300, 300});
    t.up(0, {300, 300});
    EXPECT_EQ(t.probe->take(), "pick3 click pick5");
}

// A dead entry is passed over without stopping the ones after it.
TEST(BindingList, CallToADestroyedTargetIsSkipped) {
    UiTestScene t;
    ui_test::Probe& gone = t.scene().create_object("Gone").add_component<ui_test::Probe>();
    Button& a = t.button("A", {300, 300}, {100, 100});
    // Set while Gone still exists, because a path that names no object is refused.
    t.set(a, "onPress", json::array({"@Gone:Probe.down", "@Probe:Probe.clicked"}));
    t.scene().destroy(gone.object());
    t.h.step();
    t.down(0, {300, 300});
    EXPECT_EQ(t.probe->take(), "click");
}

TEST(BindingList, WritesBackInTheFormItWasWritten) {
    UiTestScene t;
    Button& a = t.button("A", {300, 300}, {100, 100});
    // A field without bindings reads as null, and setting null below clears it again.
    EXPECT_EQ(t.get(a, "onPress"), nullptr);
    t.set(a, "onPress", "@Probe:Probe.down");
    EXPECT_EQ(t.get(a, "onPress"), "@Probe:Probe.down");
    json two = json::array({"@Probe:Probe.down", {{"call", "@Probe:Probe.pick"}, {"arg", 1}}});
    t.set(a, "onPress", two);
    EXPECT_EQ(t.get(a, "onPress"), two);
    t.set(a, "onPress", nullptr);
    EXPECT_EQ(t.get(a, "onPress"), nullptr);
}

// A value to refuse and a fragment its error must contain; the rest of the wording is free to
// change.
struct BadCase {
    json value;
    const char* error_mentions;
};

// A bad binding is refused with a reason and leaves the field as it was.
TEST(BindingList, BadBindingsAreRefusedWithAReason) {
    const BadCase cases[] = {
        {"@Probe:Probe.nosuch", "nosuch"},
        {"@Nobody:Probe.down", "Nobody"},
        {"@Probe:Probe.pick", "give one"},
        {{{"call", "@Probe:Probe.down"}, {"arg", 1}}, "remove the argument"},
        {json::array({"@Probe:Probe.down", 7}), "[1]"},
        {42, "@Path:TypeName.operation"},
    };
    // Each case starts from a new button whose onPress already calls Probe.down, which gives the
    // last check a value that must survive.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        UiTestScene t;
        Button& a = t.probed_button("A", {300, 300});
        std::string error;
        EXPECT_FALSE(t.read_field(a, "onPress", c.value, error));
        EXPECT_NE(error.find(c.error_mentions), std::string::npos) << error;
        EXPECT_EQ(t.get(a, "onPress"), "@Probe:Probe.down");
    }
}

// Typing alone is not enough: the text is submitted and a frame stepped before the probe is read.
TEST(BindingList, InputFieldRunsItsEndEditBindings) {
    UiTestScene t;
    InputField& field = t.field("Name", {400, 400});
    t.set(field, "onEndEdit", "@Probe:Probe.edited");
    t.down(0, {400, 400});
    t.canvas().type_text("Ali");
    t.canvas().submit_text();
    t.h.step();
    EXPECT_EQ(t.probe->take(), "edited");
    EXPECT_EQ(field.text, "Ali");
}

} // namespace
