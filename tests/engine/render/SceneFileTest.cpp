/*
 * Checks that scene text turns into render components with the right fields, or into an error that
 * names what was wrong. Each test hands its JSON to a Load, which registers the render layer, runs
 * the scene loader and keeps both the scene and the error. Sound text is then checked by fetching
 * components by object name; bad text has to give no scene and a message with the expected reason.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/SceneLoader.h"
#include "common/Harness.h"

namespace {

// Holds the outcome without judging it, so failing text can be tested as well. The harness is
// declared before the scene, so the scene is destroyed first, while its engine still exists.
struct Load {
    testing_support::Harness h;
    std::unique_ptr<engine::Scene> scene;
    std::string error;
    explicit Load(const std::string& text) {
        engine::register_render(h.engine());
        scene = engine::load_scene_text(h.engine(), engine::ContentDir(engine::default_content_dir()), text, error);
    }
    // The object has to exist, as the result of find is used at once; a missing component comes
    // back as null.
    template <class T> T* get(const char* path) { return scene->find(path)->get_component<T>(); }
};

TEST(RenderSceneFile, MeshAndMaterialKeysMakeAMeshRenderer) {
    Load l(R"({"objects": [{"name": "Crate", "mesh": "wedge",
               "material": {"color": "#d0a020", "texture": "checker", "tiling": [4, 4]}}]})");
    // Stops here on a failed load, because get() would otherwise go through a null scene.
    ASSERT_TRUE(l.scene) << l.error;
    auto* r = l.get<engine::MeshRenderer>("Crate");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->mesh, engine::MeshShape::Wedge);
    EXPECT_EQ(r->material().texture, engine::TextureKind::Checker);
    EXPECT_EQ(r->material().textureScale, engine::vec2(4, 4));
    EXPECT_EQ(l.scene->find("Crate")->components().size(), 1u); // both keys share one renderer
}

TEST(RenderSceneFile, MeshKeyNamesAModelOrANodeOfOne) {
    Load l(R"({"objects": [{"name": "Cab", "mesh": "truck_tractor#cab", "material": {"color": "#b3261e"}},
                           {"name": "Crate", "components": [{"type": "MeshRenderer", "model": "crate"}]}]})");
    ASSERT_TRUE(l.scene) << l.error;
    auto* cab = l.get<engine::MeshRenderer>("Cab");
    ASSERT_TRUE(cab->model);
    // "#" splits the key into a model and one of its nodes. The node is stored as an index, so its
    // name is looked up again to check it.
    EXPECT_EQ(cab->model.model->nodes()[static_cast<std::size_t>(cab->model.node)].name, "cab");
    // Each pair of hex digits is divided by 255 and nothing more: 0xb3 is 179, which gives about
    // 0.702. Alpha is 1 when the text leaves it out.
    EXPECT_EQ(cab->material().color, (engine::Color{0xb3 / 255.0f, 0x26 / 255.0f, 0x1e / 255.0f, 1.0f}));
    EXPECT_EQ(l.get<engine::MeshRenderer>("Crate")->model.node, -1); // the whole model
}

TEST(RenderSceneFile, EveryRenderComponentReadsItsFieldTable) {
    // A light's kind is written as "lightType", because "type" already names the component; it
    // ends up in the field called type.
    Load ok(R"({"objects": [
        {"name": "Cam", "components": [{"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.1, "farClipPlane": 500, "depth": 2}]},
        {"name": "Spot", "components": [{"type": "Light", "lightType": "spot", "color": "#ffe0b0", "intensity": 2,
                                          "range": 15, "spotAngle": 40, "shadows": false}]},
        {"name": "Rope", "components": [{"type": "LineRenderer", "positions": [[0, 0, 0], [0, 5, 0]], "startWidth": 0.1,
                                          "endWidth": 0.05, "widthMultiplier": 2, "useWorldSpace": false, "material": {"color": "#202020"}}]},
        {"name": "Sign", "components": [{"type": "TextMesh", "text": "Şirket", "characterSize": 0.5, "anchor": "lower_left"}]}]})");
    ASSERT_TRUE(ok.scene) << ok.error;
    EXPECT_FLOAT_EQ(ok.get<engine::Camera>("Cam")->depth, 2.0f);
    auto* spot = ok.get<engine::Light>("Spot");
    EXPECT_EQ(spot->type, engine::LightType::Spot);
    EXPECT_FLOAT_EQ(spot->spotAngle, 40.0f);
    EXPECT_FALSE(spot->shadows);
    auto* rope = ok.get<engine::LineRenderer>("Rope");
    EXPECT_EQ(rope->position_count(), 2);
    // The end width times the multiplier: 0.05 * 2 = 0.1.
    EXPECT_FLOAT_EQ(rope->width_at(1.0f), 0.1f);
    EXPECT_FALSE(rope->useWorldSpace);
    EXPECT_EQ(ok.get<engine::TextMesh>("Sign")->anchor, engine::TextAnchor::LowerLeft);
    // The letter outside ASCII shows that text comes through the loader byte for byte.
    EXPECT_EQ(ok.get<engine::TextMesh>("Sign")->text, "Şirket");
}

TEST(RenderSceneFile, BadValuesNameTheFieldAndTheReason) {
    struct Case { const char* object; const char* reason; };
    // The first two cases share one object on purpose: a mesh name that is neither a shape nor a
    // model has to get both reasons in one message.
    const Case cases[] = {
        {R"({"name": "A", "mesh": "teapot"})", "expected one of"},
        {R"({"name": "A", "mesh": "teapot"})", "nor a model: no model \"teapot\""},
        {R"({"name": "A", "mesh": "crate#lid"})", "has no node \"lid\""},
        {R"({"name": "A", "mesh": "box", "material": {"texture": 3}})", "texture"},
        {R"({"name": "A", "components": [{"type": "LineRenderer", "positions": [[0, 0]]}]})", "positions"},
        {R"({"name": "A", "components": [{"type": "TextMesh", "anchor": "middle"}]})", "anchor"},
    };
    for (const Case& c : cases) {
        // Each case gives only the object; the scene around it is added here, so the object is the
        // one thing that can be wrong.
        Load l(std::string(R"({"objects": [)") + c.object + "]}");
        EXPECT_FALSE(l.scene) << c.object;
        EXPECT_NE(l.error.find(c.reason), std::string::npos) << c.object << " gave: " << l.error;
    }
}

} // namespace
