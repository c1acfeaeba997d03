// A key that runs on-screen operations: once per press, not while held, nothing without a key.
#include <gtest/gtest.h>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

namespace {

// Counts calls to an operation that the scene text can name: describe publishes bump, which lets a
// binding refer to it as "@Help:Counter.bump".
struct Counter : engine::Component {
    int calls = 0;
    void bump() { ++calls; }
    static void describe(engine::TypeBuilder<Counter>& t) { t.op("bump", &Counter::bump); }
};

TEST(KeyShortcut, RunsItsBindingsOncePerPress) {
    testing_support::Harness h;
    h.register_game();
    // The type has to be in the registry before the text is loaded, because the scene creates it
    // by name.
    h.engine().registry().add<Counter>("Counter");
    ASSERT_TRUE(h.load_text(R"({"name": "s", "objects": [
        {"name": "Help", "components": [{"type": "Counter"},
            {"type": "KeyShortcut", "key": "F1", "onPress": ["@Help:Counter.bump", "@Help:Counter.bump"]}]},
        {"name": "Idle", "components": [{"type": "Counter"}, {"type": "KeyShortcut", "onPress": "@Idle:Counter.bump"}]}]})"))
        << h.load_error();
    auto& help = *h.scene().find("Help")->get_component<Counter>();
    h.hold(engine::KeyCode::F1);
    h.step(10);
    // One press times two bindings gives 2; firing on each held frame would give 20.
    EXPECT_EQ(help.calls, 2) << "both bindings, once for the held key";
    h.release(engine::KeyCode::F1);
    // This frame lets the key come up, so that the tap counts as a new press.
    h.step();
    h.tap(engine::KeyCode::F1);
    EXPECT_EQ(help.calls, 4);
    EXPECT_EQ(h.scene().find("Idle")->get_component<Counter>()->calls, 0);
}

} // namespace
