/*
 * Checks the settings that shape a whole picture: graphics quality, sky, ambient light and fog.
 * Quality is tried on a bare GraphicsSettings and then across two scenes of one engine, while the
 * sky is switched by look and by material at run time. The last tests load settings from scene
 * text, where a bad value has to leave a log line and the default instead of stopping the load.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/SceneLoader.h"
#include "engine/render/RenderTestScene.h"

using engine::GraphicsSettings;
using engine::RenderSettings;
using engine::SkyLook;

namespace {

/// Loads an inline scene with the render layer registered.
struct LoadedScene {
    testing_support::Harness h;
    // The render layer is registered before the text is read, since the settings and the mesh keys
    // belong to it. The engine then owns the scene, and settings() asks that scene for its
    // service.
    explicit LoadedScene(const std::string& text) {
        engine::register_render(h.engine());
        std::string err;
        auto scene = engine::load_scene_text(h.engine(), engine::ContentDir(engine::default_content_dir()), text, err);
        EXPECT_TRUE(scene) << err;
        h.engine().set_scene(std::move(scene));
    }
    RenderSettings& settings() { return *h.scene().service<RenderSettings>(); }
};

TEST(GraphicsQuality, EachLevelSetsShadowsEdgeSmoothingAndScale) {
    struct Case { int level; bool shadows; bool smooth_edges; float scale; const char* name; };
    // Low and Medium differ only in scale; High adds both shadows and smooth edges.
    const Case cases[] = {{0, false, false, 0.7f, "Low"}, {1, false, false, 1.0f, "Medium"}, {2, true, true, 1.0f, "High"}};
    GraphicsSettings g;
    // One object goes through all the levels, so each level has to set its values itself and not
    // lean on the defaults.
    for (const Case& c : cases) {
        g.set_quality(c.level);
        EXPECT_EQ(g.quality(), c.level);
        EXPECT_EQ(g.shadows(), c.shadows) << c.level;
        EXPECT_EQ(g.smooth_edges(), c.smooth_edges) << c.level;
        EXPECT_FLOAT_EQ(g.render_scale(), c.scale) << c.level;
        EXPECT_EQ(g.quality_name(), c.name);
    }
}

TEST(GraphicsQuality, ALevelOutsideTheRangeIsClampedAndLogged) {
    GraphicsSettings g;
    engine::Log::take();
    // Levels run from 0 to 2, so 7 becomes 2 and -1 becomes 0, with one log line for each.
    g.set_quality(7);
    EXPECT_EQ(g.quality(), 2);
    g.set_quality(-1);
    EXPECT_EQ(g.quality(), 0);
    EXPECT_EQ(engine::Log::take().size(), 2u);
}

TEST(GraphicsQuality, HoldsAcrossSceneLoadsOfOneEngine) {
    render_test::RenderScene s;
    s.scene().service<RenderSettings>()->graphics().set_quality(0);
    // The level outlives the scene it was set through. The service is fetched again below, because
    // the first one belonged to the scene replaced here.
    s.h.engine().set_scene(std::make_unique<engine::Scene>(s.h.engine(), "next"));
    EXPECT_EQ(s.scene().service<RenderSettings>()->graphics().quality(), 0);
}

TEST(Sky, SwitchesAtRunTimeAndDefaultsToClear) {
    render_test::RenderScene s;
    auto& settings = *s.scene().service<RenderSettings>();
    EXPECT_EQ(settings.sky_look(), SkyLook::Clear);
    settings.set_sky(SkyLook::Sunset);
    EXPECT_EQ(settings.sky_look(), SkyLook::Sunset);
    auto overcast = s.scene().service<engine::MaterialLibrary>()->sky(SkyLook::Overcast);
    // Setting a material moves the look along with it, so both getters have to tell the same story
    // afterwards.
    settings.set_sky_material(overcast);
    EXPECT_EQ(settings.sky_material(), overcast);
    EXPECT_EQ(settings.sky_look(), SkyLook::Overcast);
    settings.set_sky_material(std::make_shared<engine::Material>()); // not a sky material: the clear sky, tinted
    EXPECT_EQ(settings.sky_look(), SkyLook::Clear);
}

TEST(Sky, SceneSettingsChooseTheLookAmbientAndNamedMaterials) {
    LoadedScene s(R"({"settings": {"sky": "overcast", "ambient": "#336699", "ambientIntensity": 0.5, "fogDensity": 0.01,
                      "materials": {"lamp": {"color": "#ffeeaa", "keywords": ["_EMISSION"]}}},
                      "objects": [{"name": "Lamp", "mesh": "sphere", "material": "lamp"},
                                  {"name": "Lamp2", "mesh": "sphere", "material": "lamp"}]})");
    EXPECT_EQ(s.settings().sky_look(), SkyLook::Overcast);
    EXPECT_FLOAT_EQ(s.settings().ambient_intensity(), 0.5f);
    EXPECT_FLOAT_EQ(s.settings().fog_density(), 0.01f);
    // The blue part is 0x99 = 153, and 153 / 255 = 0.6. The intensity of 0.5 is kept apart and not
    // multiplied in.
    EXPECT_NEAR(s.settings().ambient().b, 0.6f, 1e-6f);
    auto* a = s.h.scene().find("Lamp")->get_component<engine::MeshRenderer>();
    auto* b = s.h.scene().find("Lamp2")->get_component<engine::MeshRenderer>();
    // Both objects name one entry of "materials", so they have to share it and not get a copy
    // each.
    EXPECT_EQ(a->shared_material(), b->shared_material());
    EXPECT_TRUE(a->material().emits());
}

TEST(Sky, ABadSettingIsLoggedAndTheDefaultKept) {
    // Emptied before the scene is made, because the lines checked below are logged while the
    // constructor loads it.
    engine::Log::take();
    LoadedScene s(R"({"settings": {"sky": "purple", "ambientIntensity": "bright"}, "objects": []})");
    EXPECT_EQ(s.settings().sky_look(), SkyLook::Clear);
    EXPECT_FLOAT_EQ(s.settings().ambient_intensity(), 1.0f);
    auto lines = engine::Log::take();
    // An ASSERT, since the next lines index into the list. The order is fixed too: sky comes
    // before ambientIntensity.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("settings.sky"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("settings.ambientIntensity"), std::string::npos) << lines[1];
}

} // namespace
