// A panel worked with the game pad: the D-pad or the stick moves the focus to the nearest
// button that way, A clicks it, B goes back; the newest panel on screen has the pad, and while it
// does the pad neither drives nor reaches game code.
#include "UiTestScene.h"

#include "engine/input/Input.h"
#include "engine/ui/PadMenu.h"

namespace {

using engine::KeyCode;
using engine::PadAxis;

struct Panel : ui_test::UiTestScene {
    Panel() {
        engine::SceneObject& root = scene().create_object("Menu");
        menu = &root.add_component<engine::PadMenu>();
        set(*menu, "onBack", {{"call", "@Probe:Probe.pick"}, {"arg", 9}});
        top_left = &probed_button("TopLeft", {100, 300}, &root);
        top_right = &probed_button("TopRight", {300, 300}, &root);
        bottom_right = &probed_button("BottomRight", {300, 100}, &root);
        h.step();
    }
    void tap(KeyCode k) {
        h.tap(k);
        h.step();
    }
    engine::PadMenu* menu;
    engine::Button *top_left, *top_right, *bottom_right;
};

TEST(PadMenu, TheDpadWalksTheButtonsAndAClicksTheFocusedOne) {
    Panel p;
    EXPECT_EQ(p.menu->focused(), nullptr);
    p.tap(KeyCode::PadDown); // the first step lands on the top-left button, whatever the way
    EXPECT_EQ(p.menu->focused(), p.top_left);
    p.tap(KeyCode::PadRight);
    EXPECT_EQ(p.menu->focused(), p.top_right);
    p.tap(KeyCode::PadDown);
    EXPECT_EQ(p.menu->focused(), p.bottom_right);
    p.tap(KeyCode::PadDown); // nothing further down: the focus stays
    EXPECT_EQ(p.menu->focused(), p.bottom_right);
    p.probe->take();
    p.tap(KeyCode::PadA);
    EXPECT_EQ(p.probe->take(), "down up click");
    p.tap(KeyCode::PadB);
    EXPECT_EQ(p.probe->take(), "pick9");
}

TEST(PadMenu, TheStickStepsOncePerPushAndSkipsButtonsThatTakeNoPress) {
    Panel p;
    p.top_right->interactable = false;
    p.tap(KeyCode::PadUp);
    p.h.input().set_pad_axis(PadAxis::LeftX, 1.0f);
    p.h.step(10); // held over: one step, past the button that takes no press
    EXPECT_EQ(p.menu->focused(), p.bottom_right);
}

TEST(PadMenu, TheNewestPanelHasThePadAndNoneOfItReachesTheGame) {
    Panel p;
    p.h.set_frame_time(1.0f);
    p.h.input().set_pad_axis(PadAxis::RightTrigger, 1.0f);
    p.h.step(2);
    EXPECT_TRUE(p.h.input().pad_captured());
    EXPECT_FLOAT_EQ(p.h.input().axis("Vertical"), 0.0f);
    engine::SceneObject& second = p.scene().create_object("Second");
    auto& newer = second.add_component<engine::PadMenu>();
    p.probed_button("Only", {600, 300}, &second);
    p.h.step();
    p.tap(KeyCode::PadDown);
    EXPECT_NE(newer.focused(), nullptr);
    EXPECT_EQ(p.menu->focused(), nullptr);
    second.set_active(false);
    p.menu->object().set_active(false);
    p.h.step(2);
    EXPECT_FALSE(p.h.input().pad_captured());
    EXPECT_FLOAT_EQ(p.h.input().axis("Vertical"), 1.0f);
}

} // namespace
