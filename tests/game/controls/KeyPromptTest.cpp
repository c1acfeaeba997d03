// A prompt line as the player reads it: the keys bound now (a rebound one too, chords written
// out), the pad's controls while the pad is in use, back to the keys after a key press.
#include <gtest/gtest.h>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"

namespace {

using engine::KeyCode;

TEST(KeyPrompt, NamesTheKeysBoundNowOrThePadsControls) {
    testing_support::Harness h;
    h.register_game();
    h.engine().controls().set_string("KeyController.onOffHook", "P");
    ASSERT_TRUE(h.load_text(R"({"objects": [{"name": "Hint", "position": [640, 100, 0], "components": [
        {"type": "Text", "text": ""},
        {"type": "KeyPrompt", "format": "Hook {KeyController.onOffHook}, out {KeyController.arrowBack_B}, lights {KeyController.headlinghts}, {Esc|Start} pauses {no.such} {open"}]}]})"))
        << h.load_error();
    h.step();
    const std::string& line = h.object("Hint").get_component<engine::Text>()->text;
    EXPECT_EQ(line, "Hook P, out LeftShift + U, lights L, Esc pauses {no.such} {open");
    h.tap(KeyCode::PadY);
    h.step();
    EXPECT_EQ(line, "Hook A, out LB + L-stick down, lights L, Start pauses {no.such} {open")
        << "the pad's controls; the lights have none, so their key stays";
    h.tap(KeyCode::W);
    h.step();
    EXPECT_EQ(line, "Hook P, out LeftShift + U, lights L, Esc pauses {no.such} {open");
}

} // namespace
