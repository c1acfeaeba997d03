/*
 * Loads the yard demo scene and operates it as a player would, by sending pointer events to the
 * canvas at the place where a button sits. Each press or release is followed by one frame, so the
 * scene has reacted by the time a test reads the result. The results are read from the live scene:
 * the engine sound's pitch, the lamp's light and material, the sky setting and the direction of
 * the slewing top.
 */
#include <gtest/gtest.h>

#include "common/Harness.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/SceneLoader.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/UiCanvas.h"
#include "kits/demo/Register.h"

namespace {

/// The yard demo scene from the content folder, headless, driven through its UI buttons.
struct Yard {
    testing_support::Harness h;
    Yard() {
        // The modules and the demo's components are registered before the load, because the scene
        // refers to component types through the registry.
        engine::register_render(h.engine());
        engine::register_ui(h.engine());
        engine::AudioSettings audio;
        audio.headless = true;
        engine::register_audio(h.engine(), audio);
        kits::demo::register_components(h.engine().registry());
        std::string err;
        auto scene = engine::load_scene_by_name(h.engine(), engine::ContentDir(engine::default_content_dir()), "yard", err);
        EXPECT_TRUE(scene) << err;
        // EXPECT_TRUE records a failed load but does not leave the constructor, so a null scene
        // has to be kept out of set_scene here.
        if (scene) h.engine().set_scene(std::move(scene));
        h.step();
    }
    engine::Scene& scene() { return h.scene(); }
    /// Where the button sits on the canvas (its pivot is its centre).
    engine::vec2 at(const char* name) { return engine::vec2(scene().find(std::string("UI/") + name)->node().position()); }
    void press(const char* name) { scene().service<engine::UiCanvas>()->pointer_down_canvas(engine::UiCanvas::kMousePointer, at(name)); h.step(); }
    void release(const char* name) { scene().service<engine::UiCanvas>()->pointer_up_canvas(engine::UiCanvas::kMousePointer, at(name)); h.step(); }
    // A click takes two frames, one with the button down and one after it comes up.
    void click(const char* name) { press(name), release(name); }
    float pitch() { return scene().find("EngineSound")->get_component<engine::AudioSource>()->pitch; }
    engine::RenderSettings& settings() { return *scene().service<engine::RenderSettings>(); }
};

TEST(YardDemo, ThrottleButtonRaisesThePitchWhileHeldAndLetsItFall) {
    Yard y;
    float idle = y.pitch();
    EXPECT_FLOAT_EQ(idle, 0.8f);
    y.press("Throttle");
    // press has already run one frame, so the pitch is read after 31 frames held, and the later
    // check comes after 91. The first must catch it still climbing by more than 0.4, the second at
    // its limit.
    y.h.step(30);
    float held = y.pitch();
    EXPECT_GT(held, idle + 0.4f);
    y.h.step(60);
    EXPECT_FLOAT_EQ(y.pitch(), 2.0f); // tops out
    y.release("Throttle");
    y.h.step(30);
    EXPECT_LT(y.pitch(), 2.0f - 0.4f);
    // With the frames before it this makes 151 frames since the release, enough to fall the full
    // 1.2 from 2.0 back to 0.8 and stop there.
    y.h.step(120);
    EXPECT_FLOAT_EQ(y.pitch(), idle);
}

TEST(YardDemo, LampButtonTogglesTheSpotLightAndItsGlow) {
    Yard y;
    auto* light = y.scene().find("LampPost/Light")->get_component<engine::Light>();
    auto* head = y.scene().find("LampPost/Head")->get_component<engine::MeshRenderer>();
    // The lamp must start lit with its head glowing, otherwise the first click would not be the
    // one that turns it off.
    ASSERT_TRUE(light->lit());
    ASSERT_TRUE(head->material().emits());
    y.click("Lamp");
    EXPECT_FALSE(light->lit());
    EXPECT_FALSE(head->material().is_keyword_enabled("_EMISSION"));
    y.click("Lamp");
    EXPECT_TRUE(light->lit());
    EXPECT_TRUE(head->material().emits());
}

TEST(YardDemo, SkyButtonsSwitchTheSky) {
    Yard y;
    EXPECT_EQ(y.settings().sky_look(), engine::SkyLook::Clear);
    struct Case { const char* button; engine::SkyLook look; };
    // Clear comes last because the scene starts with it; clicked first, it would match without the
    // button having done anything.
    for (Case c : {Case{"Sunset", engine::SkyLook::Sunset}, Case{"Overcast", engine::SkyLook::Overcast}, Case{"Clear", engine::SkyLook::Clear}}) {
        y.click(c.button);
        EXPECT_EQ(y.settings().sky_look(), c.look) << c.button;
    }
}

TEST(YardDemo, TheSlewingTopTurns) {
    Yard y;
    engine::Node& top = y.scene().find("Slewing")->node();
    engine::vec3 before = top.forward();
    y.h.step(60); // one second at 20 degrees per second
    // The angle comes from the dot product of the two unit directions. Rounding can push that
    // product just beyond 1, where acos returns NaN, hence the clamp.
    EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(glm::dot(before, top.forward()), -1.0f, 1.0f))), 20.0f, 0.5f);
}

} // namespace
