/*
 * Loads UI objects from scene-file text and checks both outcomes: a good panel whose button can be
 * pressed where its parent's turn puts it, and bad values that are refused with a useful message.
 * The first test swaps the loaded scene into the harness engine and then presses through the
 * canvas. The second only calls the loader and reads the error it fills in.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/runtime/SceneLoader.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// The UI as a scene file writes it: a panel turned on the canvas with a button, its label and
// an input field. A press on the button's face, where the panel's turn puts it, runs its binding.
constexpr const char* kPanel = R"({"name": "ui", "objects": [
  {"name": "Probe", "components": [{"type": "Probe"}]},
  {"name": "Panel", "position": [640, 360, 0], "rotation": [0, 0, 90], "components": [
     {"type": "Image", "sprite": "rounded_rectangle", "size": [400, 200], "cornerRadius": 12,
      "color": "#1f2a38e6", "raycastTarget": false}],
   "children": [
    {"name": "Go", "position": [100, 0, 0], "components": [
       {"type": "Image", "sprite": "star", "size": [80, 80], "pivot": [0.5, 0.5]},
       {"type": "Button", "onPress": "@Probe:Probe.down",
        "onClick": [{"call": "@Probe:Probe.pick", "arg": 7}, "@Probe:Probe.clicked"]}],
     "children": [{"name": "Label", "components": [
       {"type": "Text", "text": "Başla", "fontSize": 22, "alignment": "upper_left", "size": [80, 30]}]}]},
    {"name": "Name", "position": [-60, 0, 0], "components": [
       {"type": "InputField", "placeholder": "Adınız", "characterLimit": 12, "onEndEdit": "@Probe:Probe.edited"}]}]}]})";

TEST(UiSceneFile, PanelFromAFileIsPressedWhereItIsDrawn) {
    ui_test::UiTestScene t;
    std::string error;
    auto scene = load_scene_text(t.h.engine(), ContentDir(default_content_dir()), kPanel, error);
    ASSERT_TRUE(scene) << error;
    t.h.engine().set_scene(std::move(scene));
    t.h.step();
    // t.probe belongs to the scene that was just replaced, so the Probe of the loaded scene is
    // looked up by name.
    auto* probe = t.scene().find("Probe")->get_component<ui_test::Probe>();
    EXPECT_EQ(t.scene().find("Panel/Go/Label")->get_component<Text>()->alignment, TextAlignment::UpperLeft);

    // Turned a quarter turn counter-clockwise, the button 100 units along the panel sits above it.
    t.down(0, {640, 460});
    t.up(0, {640, 460});
    // The onClick list runs in its written order, pick with arg 7 before clicked. There is no "up"
    // because the file binds no onRelease.
    EXPECT_EQ(probe->take(), "down pick7 click");
    // The turned 80 x 80 face spans x 600 to 680 and y 420 to 500, so x 740 misses it, and the
    // panel image takes no raycasts.
    t.down(0, {740, 360});
    t.up(0, {740, 360});
    EXPECT_EQ(probe->take(), "") << "where the unturned button would be";
}

TEST(UiSceneFile, BadUiValuesAreRefusedWithTheirPlace) {
    ui_test::UiTestScene t;
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "Image", "sprite": "triangle"})", "rounded_rectangle"},
        {R"({"type": "Text", "alignment": "middle"})", "middle_center"},
        {R"({"type": "Button", "onPress": "@Nowhere:Probe.down"})", "Nowhere"},
    };
    for (const auto& [component, mention] : cases) {
        SCOPED_TRACE(component);
        // Each bad component is the sole one on the sole object, so the place in the error is the
        // same for every case.
        std::string text = std::string(R"({"name": "ui", "objects": [{"name": "A", "components": [)") + component + "]}]}";
        std::string error;
        EXPECT_FALSE(load_scene_text(t.h.engine(), ContentDir(default_content_dir()), text, error));
        // For the bad sprite the message must offer a usable name, and for the binding it must
        // name the object that was not found.
        EXPECT_NE(error.find(mention), std::string::npos) << error;
        EXPECT_NE(error.find("objects[0].components[0]"), std::string::npos) << error;
    }
}

} // namespace
