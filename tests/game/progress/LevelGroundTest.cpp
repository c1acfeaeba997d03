// The game scene's levels keep the ground a player drives on clear: no tree, lamp or fence panel
// of a level stands on its roads, aprons, pads, bays or the fuel station's forecourt.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr float kClearance = 0.3f; ///< what a prop keeps from the edge of driven ground, m

/// An object's footprint on the ground, x and z in the world.
struct Footprint {
    std::string path;
    glm::vec2 lo{1e9f}, hi{-1e9f};
    bool overlaps(const Footprint& o, float gap) const {
        return lo.x < o.hi.x + gap && o.lo.x < hi.x + gap && lo.y < o.hi.y + gap && o.lo.y < hi.y + gap;
    }
};

/// The footprint of the box `half` round `center` in the object's own frame.
Footprint footprint(const engine::SceneObject& o, engine::vec3 center, engine::vec3 half) {
    Footprint f{o.path()};
    const engine::mat4 m = o.node().world_matrix();
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            const engine::vec4 p = m * engine::vec4(center + engine::vec3(sx * half.x, 0.0f, sz * half.z), 1.0f);
            f.lo = glm::min(f.lo, glm::vec2(p.x, p.z));
            f.hi = glm::max(f.hi, glm::vec2(p.x, p.z));
        }
    return f;
}

bool named_one_of(const engine::SceneObject& o, std::initializer_list<const char*> names, bool prefix) {
    for (const char* n : names)
        if (prefix ? o.name().rfind(n, 0) == 0 : o.name() == n) return true;
    return false;
}

/// Driven ground: the surfaces of roads, crossings and pads, a bay's slab, a station's apron.
const engine::MeshRenderer* ground_of(const engine::SceneObject& o) {
    const auto* mesh = o.get_component<engine::MeshRenderer>();
    if (!mesh || mesh->model || !named_one_of(o, {"Surface", "Slab", "Gravel", "Apron"}, false)) return nullptr;
    return mesh->mesh == engine::MeshShape::Plane || mesh->mesh == engine::MeshShape::Box ? mesh : nullptr;
}

std::string level_of(const std::string& path) { return path.substr(0, path.find('/')); }

TEST(LevelGround, NoTreeLampOrFenceStandsWhereThePlayerDrives) {
    testing_support::Harness h;
    h.register_game();
    ASSERT_TRUE(h.load("oyun")) << h.load_error();
    std::map<std::string, std::vector<Footprint>> ground;
    std::vector<Footprint> props;
    for (const auto& o : h.scene().objects()) {
        if (const auto* mesh = ground_of(*o)) {
            const float half = mesh->mesh == engine::MeshShape::Plane ? 5.0f : 0.5f;
            ground[level_of(o->path())].push_back(footprint(*o, engine::vec3(0.0f), engine::vec3(half)));
        } else if (const auto* box = o->get_component<engine::BoxCollider>();
                   box && o->path().rfind("Level", 0) == 0 && named_one_of(*o, {"Tree", "Lamp", "Panel"}, true)) {
            props.push_back(footprint(*o, box->center, box->size * 0.5f));
        }
    }
    ASSERT_GT(props.size(), 300u) << "the levels' dressing";
    for (const Footprint& prop : props)
        for (const Footprint& g : ground[level_of(prop.path)])
            EXPECT_FALSE(prop.overlaps(g, kClearance)) << prop.path << " stands on " << g.path;
}

} // namespace
