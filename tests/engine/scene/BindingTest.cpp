// Operation bindings in scene files: resolved and checked at load, called later, harmless once
// their target is gone.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Scene.h"

namespace scene_test {
namespace {

// The four objects cover the forms a binding can take: a call with an argument, a bare operation
// name, and none at all. Motor is written after the buttons that name it, so the bindings can only
// be resolved once the whole scene is known.
TEST(Binding, CallsTheOperationWithItsArgumentAndDumpsAsWritten) {
    SceneHarness h;
    ASSERT_EQ(h.load(R"({"objects": [
        {"name": "Panel", "children": [
            {"name": "Plus", "components": [{"type": "Button", "onPress": {"call": "@Motor:Spinner.add", "arg": 3}}]},
            {"name": "Zero", "components": [{"type": "Button", "onPress": "@Motor:Spinner.reset"}]},
            {"name": "Idle", "components": [{"type": "Button"}]}]},
        {"name": "Motor", "components": [{"type": "Spinner"}]}]})"),
              "");
    auto* motor = h.at("Motor").get_component<Spinner>();
    auto& plus = h.at("Panel/Plus").get_component<Button>()->onPress;
    plus.invoke();
    plus.invoke();
    // Two invocations with the stored argument 3 reach the same Spinner: 0 + 3 + 3 = 6. Reset then
    // brings it back to 0, which a binding aimed at another instance could not do.
    EXPECT_EQ(motor->counter, 6);
    h.at("Panel/Zero").get_component<Button>()->onPress.invoke();
    EXPECT_EQ(motor->counter, 0);
    h.at("Panel/Idle").get_component<Button>()->onPress.invoke(); // unset: nothing happens
    const TypeInfo* button = h.engine().registry().find("Button");
    // Keys come out in sorted order, so "arg" precedes "call" although the scene text has them the
    // other way round.
    EXPECT_EQ(button->dump(*h.at("Panel/Plus").get_component<Button>()).dump(),
              R"({"onPress":{"arg":3,"call":"@Motor:Spinner.add"}})");
    EXPECT_EQ(button->dump(*h.at("Panel/Zero").get_component<Button>()).dump(), R"({"onPress":"@Motor:Spinner.reset"})");
}

TEST(Binding, DoesNothingOnceItsTargetIsDestroyed) {
    SceneHarness h;
    ASSERT_EQ(h.load(R"({"objects": [{"name": "Motor", "components": [{"type": "Spinner"}]},
        {"name": "B", "components": [{"type": "Button", "onPress": {"call": "@Motor:Spinner.add", "arg": 1}}]}]})"),
              "");
    // The reference stays usable because only Motor is destroyed; B, which owns the binding, lives
    // on.
    auto& binding = h.at("B").get_component<Button>()->onPress;
    h.scene().destroy(h.at("Motor"));
    h.step();
    EXPECT_EQ(binding.get(), nullptr);
    // No check follows: the test passes here if the call returns without touching the destroyed
    // Spinner.
    binding.invoke();
}

} // namespace
} // namespace scene_test
