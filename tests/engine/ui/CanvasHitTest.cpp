#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasHit.h"

using namespace engine;
using ui_test::UiTestScene;

namespace {

struct HitCase {
    vec2 point;
    bool inside;
};

// A 200 x 40 box with its pivot at the left end, turned 90 degrees counter-clockwise about a node
// at (600, 300): on screen it stands upright, from y 300 to 500, x 580 to 620.
TEST(CanvasHit, TurnedBoxIsHitWhereItIsDrawn) {
    UiTestScene t;
    SceneObject& bar = t.image("Bar", {600, 300}, {200, 40});
    bar.get_component<Image>()->pivot = {0.0f, 0.5f};
    bar.node().set_euler_angles({0, 0, 90});
    const HitCase cases[] = {
        {{600, 310}, true},  {{600, 490}, true},  {{585, 400}, true},  {{615, 400}, true},
        {{600, 290}, false}, {{600, 510}, false}, {{575, 400}, false}, {{625, 400}, false},
        {{700, 300}, false}, // where the unturned box would reach
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(hit_test(t.scene(), c.point).target == &bar, c.inside);
    }
}

TEST(CanvasHit, ParentScaleAndPlacementCarryToChildren) {
    UiTestScene t;
    SceneObject& panel = t.image("Panel", {400, 400}, {10, 10});
    panel.node().set_local_scale({2, 2, 1});
    SceneObject& child = t.image("Child", {0, 0}, {50, 50}, &panel);
    child.node().set_local_position({100, 0, 0}); // 200 canvas units right of the panel
    EXPECT_EQ(hit_test(t.scene(), {600 + 45, 400}).target, &child);
    EXPECT_EQ(hit_test(t.scene(), {600 + 55, 400}).target, nullptr);
}

TEST(CanvasHit, ZeroScaleHidesTheBoxFromPointers) {
    UiTestScene t;
    SceneObject& dot = t.image("Dot", {100, 100}, {50, 50});
    dot.node().set_local_scale({0, 1, 1});
    EXPECT_EQ(hit_test(t.scene(), {100, 100}).target, nullptr);
}

// Later siblings and children draw on top and take the hit; inactive objects, disabled images and
// images that are not raycast targets let it through.
TEST(CanvasHit, TopmostTargetInDrawOrderTakesTheHit) {
    UiTestScene t;
    SceneObject& back = t.image("Back", {300, 300}, {200, 200});
    SceneObject& front = t.image("Front", {300, 300}, {100, 100});
    EXPECT_EQ(hit_test(t.scene(), {300, 300}).target, &front);
    EXPECT_EQ(hit_test(t.scene(), {380, 300}).target, &back);

    SceneObject& child = t.image("Child", {300, 300}, {20, 20}, &back);
    EXPECT_EQ(hit_test(t.scene(), {300, 300}).target, &front) << "a later top object covers an earlier one's children";
    front.set_active(false);
    EXPECT_EQ(hit_test(t.scene(), {300, 300}).target, &child);
    child.get_component<Image>()->raycastTarget = false;
    EXPECT_EQ(hit_test(t.scene(), {300, 300}).target, &back);
    back.get_component<Image>()->set_enabled(false);
    EXPECT_EQ(hit_test(t.scene(), {300, 300}).target, nullptr);
}

// A label image on a button hands the hit to the button; a disabled button component is passed
// over for the next one up, but a non-interactable one still takes (and swallows) the hit.
TEST(CanvasHit, HitBubblesUpToTheFirstEnabledButton) {
    UiTestScene t;
    Button& outer = t.button("Outer", {500, 500}, {300, 300});
    Button& inner = t.button("Inner", {500, 500}, {100, 100}, &outer.object());
    SceneObject& icon = t.image("Icon", {500, 500}, {20, 20}, &inner.object());
    EXPECT_EQ(hit_test(t.scene(), {500, 500}).target, &icon);
    EXPECT_EQ(hit_test(t.scene(), {500, 500}).button, &inner);
    inner.interactable = false;
    EXPECT_EQ(hit_test(t.scene(), {500, 500}).button, &inner);
    inner.set_enabled(false);
    EXPECT_EQ(hit_test(t.scene(), {500, 500}).button, &outer);
}

} // namespace
