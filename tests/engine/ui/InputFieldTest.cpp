/*
 * Checks that typed text goes to the input field that was pressed, which events end an edit, and
 * that letters are counted as whole UTF-8 sequences. Presses and text enter through the canvas,
 * and the tests run an engine step before they read the text back. Focus is state on the canvas,
 * so each test, and each typing case, builds a fresh scene.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"

using namespace engine;
using ui_test::UiTestScene;

namespace {

TEST(InputField, TypingGoesToTheFieldThatWasPressed) {
    UiTestScene t;
    InputField& name = t.field("Name", {400, 400});
    InputField& company = t.field("Company", {400, 300});
    t.down(UiCanvas::kMousePointer, {400, 300});
    t.up(UiCanvas::kMousePointer, {400, 300});
    // The two pieces arrive before a single step and must join in the order they were sent.
    t.canvas().type_text("Vinç ");
    t.canvas().type_text("Şirketi");
    t.h.step();
    EXPECT_EQ(company.text, "Vinç Şirketi");
    EXPECT_EQ(name.text, "");
    EXPECT_TRUE(company.focused());
    EXPECT_EQ(t.canvas().focused_field(), &company);
}

TEST(InputField, EditEndsOnEnterOnAPressElsewhereAndWhenHidden) {
    UiTestScene t;
    InputField& field = t.field("Name", {400, 400});
    auto focus = [&] { t.down(0, {400, 400}); t.up(0, {400, 400}); };

    focus();
    t.canvas().submit_text();
    t.h.step();
    EXPECT_FALSE(field.focused()) << "Enter";

    focus();
    // Focus must go on the press itself: no release is sent before the check.
    t.down(0, {900, 100});
    EXPECT_FALSE(field.focused()) << "press on empty canvas";

    focus();
    field.object().set_active(false);
    t.h.step();
    EXPECT_FALSE(field.focused()) << "object hidden";
    t.canvas().type_text("x");
    t.h.step();
    EXPECT_EQ(field.text, "") << "typing with no field focused goes nowhere";
}

TEST(InputField, NonInteractableFieldNeverTakesTheKeyboard) {
    UiTestScene t;
    InputField& field = t.field("Name", {400, 400});
    field.interactable = false;
    t.down(0, {400, 400});
    EXPECT_EQ(t.canvas().focused_field(), nullptr);
}

struct TypingCase {
    const char* start;
    const char* typed;
    int limit;
    int erases;
    const char* result;
};

// Letters are whole UTF-8 sequences: the limit counts them, backspace removes one.
const TypingCase kTyping[] = {
    {"", "ğşıİöüç", 0, 0, "ğşıİöüç"},
    {"", "ğşıİöüç", 3, 0, "ğşı"},
    {"ab", "çdef", 4, 0, "abçd"},
    {"", "İstanbul", 0, 7, "İ"},
    {"ş", "", 0, 1, ""},
    {"a", "", 0, 3, ""},                // backspace on an empty field does nothing
    {"", "a\tb\nc\x7f", 0, 0, "abc"},   // control characters are dropped
    {"", "a\xff" "b", 0, 0, "a\xEF\xBF\xBD" "b"}, // a malformed byte shows as U+FFFD
};

TEST(InputField, TypingRespectsLettersAndTheLimit) {
    for (const auto& c : kTyping) {
        SCOPED_TRACE(c.typed);
        UiTestScene t;
        InputField& field = t.field("Name", {400, 400});
        // The start text counts toward the limit: "ab" with limit 4 leaves room for two letters of
        // "çdef", giving "abçd". A limit of 0 sets none.
        field.text = c.start;
        field.characterLimit = c.limit;
        t.down(0, {400, 400});
        t.canvas().type_text(c.typed);
        // The erases follow the typing within the same frame, so order matters: "İstanbul" has 8
        // letters and 7 erases leave "İ".
        for (int i = 0; i < c.erases; ++i) t.canvas().erase_back();
        t.h.step();
        EXPECT_EQ(field.text, c.result);
    }
}

} // namespace
