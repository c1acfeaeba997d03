/*
 * Checks a material from its keywords to the JSON that names or describes it. A JSON value goes
 * through the field codec, which takes an object of keys, the name of a material, or an "@"
 * reference to an object of the scene, and either fills a MaterialRef or gives a reason in the
 * error string. The later tests look at identity: which references have to end at one and the same
 * material.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/render/MaterialCodec.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTestScene.h"

using engine::json;
using engine::Material;
using engine::MaterialRef;

namespace {

// The base class is built first, so the scene and the registry are there when ctx takes them.
struct Materials : render_test::RenderScene {
    engine::LoadContext ctx{scene(), h.engine().registry(), nullptr, "t.json"};

    bool read(const json& j, MaterialRef& out, std::string& err) { return engine::FieldCodec<MaterialRef>::read(out, j, ctx, err); }
};

TEST(Material, EmissionKeywordTurnsOnAndOff) {
    Material m;
    EXPECT_FALSE(m.emits());
    m.enable_keyword("_EMISSION");
    // Enabled twice but disabled once below: one disable has to be enough, so a keyword is kept
    // once and not counted.
    m.enable_keyword("_EMISSION");
    EXPECT_TRUE(m.is_keyword_enabled("_EMISSION"));
    EXPECT_TRUE(m.emits());
    m.disable_keyword("_EMISSION");
    EXPECT_FALSE(m.emits());
    m.disable_keyword("_NOT_THERE"); // harmless
    EXPECT_TRUE(m.keywords().empty());
}

TEST(Material, ReadsEveryKeyOfAMaterialObject) {
    Materials s;
    MaterialRef m;
    std::string err;
    ASSERT_TRUE(s.read(json::parse(R"({"color": "#ff0000", "emission": [1, 0.5, 0], "keywords": ["_EMISSION"],
        "texture": "checker", "tiling": [4, 2], "offset": [0, 0.5], "name": "lamp"})"), m, err)) << err;
    EXPECT_EQ(m->color, (engine::Color{1, 0, 0, 1}));
    // Three numbers make a whole colour, with alpha filled in as 1.
    EXPECT_EQ(m->emissionColor, (engine::Color{1, 0.5f, 0, 1}));
    EXPECT_TRUE(m->emits());
    EXPECT_EQ(m->texture, engine::TextureKind::Checker);
    EXPECT_EQ(m->textureScale, engine::vec2(4, 2));
    EXPECT_EQ(m->textureOffset, engine::vec2(0, 0.5f));
    EXPECT_EQ(m->name, "lamp");
    MaterialRef back;
    ASSERT_TRUE(s.read(engine::FieldCodec<MaterialRef>::write(m), back, err)) << err;
    // The copy read back is compared by the keys it would write, which covers what a scene file
    // can hold in one step.
    EXPECT_EQ(engine::write_material_keys(*back), engine::write_material_keys(*m));
}

TEST(Material, BadMaterialsAreRefusedWithTheReason) {
    struct Case { const char* json; const char* reason; };
    const Case cases[] = {
        {R"({"colour": "#ff0000"})", "unknown material key \"colour\""},
        {R"({"texture": "marble"})", "texture: expected one of"},
        {R"({"keywords": "_EMISSION"})", "keywords: expected an array"},
        {R"({"tiling": [1]})", "tiling:"},
        {R"("brick")", "no material named \"brick\""},
        {R"("@Nowhere")", "Nowhere"},
        {R"(42)", "expected a material object"},
    };
    // Scene, material and error are new for each case, so a message left by an earlier case can't
    // satisfy a later one.
    for (const Case& c : cases) {
        Materials s;
        MaterialRef m;
        std::string err;
        EXPECT_FALSE(s.read(json::parse(c.json), m, err)) << c.json;
        EXPECT_NE(err.find(c.reason), std::string::npos) << c.json << " gave: " << err;
    }
}

TEST(Material, AReferenceSharesTheRenderersMaterial) {
    Materials s;
    auto& lamp = s.add<engine::MeshRenderer>("Lamp");
    MaterialRef shared;
    std::string err;
    // "@Lamp" is looked up in the scene of ctx, so the object and its renderer have to exist
    // before the read.
    ASSERT_TRUE(s.read("@Lamp", shared, err)) << err;
    shared->enable_keyword("_EMISSION");
    EXPECT_TRUE(lamp.material().emits()); // one material, seen from both
}

TEST(Material, NamesFindTheBuiltInSkyMaterials) {
    Materials s;
    MaterialRef sky;
    std::string err;
    ASSERT_TRUE(s.read("sky/sunset", sky, err)) << err;
    ASSERT_TRUE(sky->sky.has_value());
    EXPECT_EQ(*sky->sky, engine::SkyLook::Sunset);
    // The name leads to the same material that the library hands out for that look, not to a copy
    // with equal values.
    EXPECT_EQ(sky, s.scene().service<engine::MaterialLibrary>()->sky(engine::SkyLook::Sunset));
}

} // namespace
