/*
 * Taps paint buttons in a small scene held as text and checks what the colour picker stores and
 * paints. The valid button must write the colour's index under the chosen truck's key and recolour
 * both the body and the swatch. The button past the end of the list must change nothing and log
 * one line. Each run builds its own rig, so no stored key carries over.
 */
#include <gtest/gtest.h>

#include <optional>

#include "MenuRig.h"
#include "engine/render/MeshRenderer.h"

namespace {

// Paint buttons for colours 3 and 7 over a picker offering four colours; the body and the
// preview swatch share the picker's two materials.
const char* kScene = R"({"name": "paint", "objects": [
  {"name": "Body", "mesh": "box", "material": {"color": "#808080"}},
  {"name": "Swatch", "mesh": "box", "material": {"color": "#808080"}},
  {"name": "Picker", "components": [{"type": "ColorPicker", "renk": "@Body", "mini": "@Swatch",
    "Colors": [[1, 0, 0], [0, 1, 0], [0, 0, 1], [1, 0.8, 0]]}]},
  {"name": "Paint3", "prefab": "ui_button", "position": [200, 200, 0],
   "overrides": {".": {"components": {"Button": {"onClick": {"call": "@Picker:ColorPicker.SetColor", "arg": 3}}}}}},
  {"name": "Paint7", "prefab": "ui_button", "position": [400, 200, 0],
   "overrides": {".": {"components": {"Button": {"onClick": {"call": "@Picker:ColorPicker.SetColor", "arg": 7}}}}}}]})";

TEST(ColorPicker, StoresTheColourForTheChosenTruckAndPaintsBothMaterials) {
    // With no TruckID stored the picker falls back to truck 0, so the key is TruckColor0; a stored
    // 2 gives TruckColor2.
    struct Case { std::optional<int> truck; const char* key; } cases[] = {{std::nullopt, "TruckColor0"}, {2, "TruckColor2"}};
    for (const Case& c : cases) {
        menu_rig::Rig r;
        if (c.truck) r.prefs().set_int("TruckID", *c.truck);
        ASSERT_TRUE(r.h.load_text(kScene)) << r.h.load_error();
        r.h.step();
        ASSERT_TRUE(r.tap("Paint3"));
        EXPECT_EQ(r.prefs().get_int(c.key), 3) << c.key;
        // Index 3 is the last entry of the scene's list. That entry has three channels, and the
        // alpha is expected to come out as 1.
        const engine::Color gold{1.0f, 0.8f, 0.0f, 1.0f};
        for (const char* o : {"Body", "Swatch"})
            EXPECT_EQ(r.h.scene().find(o)->get_component<engine::MeshRenderer>()->material().color, gold) << o;
        // A second store opened on the same folder sees only what was written to disk, so the key
        // must be missing there although the running store has it.
        EXPECT_FALSE(engine::Prefs::open(r.h.temp_dir()).has_key(c.key)) << "not saved to disk by the picker";
    }
}

TEST(ColorPicker, AColourOutsideTheListIsRefused) {
    menu_rig::Rig r;
    ASSERT_TRUE(r.h.load_text(kScene)) << r.h.load_error();
    r.h.step();
    const engine::Color before = r.h.scene().find("Body")->get_component<engine::MeshRenderer>()->material().color;
    // Drops the lines logged while loading, so the count below covers the tap alone.
    engine::Log::take();
    ASSERT_TRUE(r.tap("Paint7"));
    // No truck was chosen, so a wrongly accepted colour 7 would have landed under TruckColor0.
    EXPECT_FALSE(r.prefs().has_key("TruckColor0"));
    EXPECT_EQ(r.h.scene().find("Body")->get_component<engine::MeshRenderer>()->material().color, before);
    EXPECT_EQ(engine::Log::take().size(), 1u) << "one line says why";
}

} // namespace
