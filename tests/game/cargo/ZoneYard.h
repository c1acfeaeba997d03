#pragma once
// Ground with delivery zones and loose cargo items parked well away from them; a test drops an
// item into a zone from above and lets the physics carry it into the trigger volume.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/cargo/CargoRig.h"

namespace cargo_test {

struct ZoneYard : Game {
    /// `objects`: the zones and everything else, JSON objects each followed by a comma.
    explicit ZoneYard(const std::string& objects) { build(objects); }
    /// Loads the yard (again).
    void build(const std::string& objects) {
        std::string text = R"({"objects": [)" + objects +
                           R"({"name": "Ground", "collider": {"type": "box", "size": [200, 1, 200], "center": [0, -0.5, 0]}}]})";
        EXPECT_TRUE(load_text(text)) << load_error();
        step();
        engine::Log::take();
    }
    /// Lifts `item` over `zone`, drops it and waits until it has landed.
    void drop(const char* item, const char* zone) {
        engine::SceneObject& o = object(item);
        o.node().set_position(object(zone).node().position() + vec3(0, 3.0f, 0));
        if (auto* body = o.get_component<engine::RigidBody>()) body->set_velocity(vec3(0.0f));
        seconds(2);
    }
    bool frozen(const char* item) {
        auto* body = object(item).get_component<engine::RigidBody>();
        return body->is_kinematic() && !object(item).get_component<engine::BoxCollider>()->enabled();
    }
};

/// A cargo item of `prefab` called `name` with tag `tag`, parked at x = `x`, far from the zones.
inline std::string item(const char* prefab, const char* name, const char* tag, int x) {
    return std::string(R"({"prefab": ")") + prefab + R"(", "name": ")" + name + R"(", "tag": ")" + tag +
           R"(", "position": [)" + std::to_string(x) + R"(, 0, 60]},)";
}

inline std::string zone(const char* prefab, const char* name, int x, const std::string& fields) {
    std::string type = std::string(prefab).substr(5); // zone_kargo -> kargo
    return std::string(R"({"prefab": ")") + prefab + R"(", "name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0, 0], "overrides": {".": {"components": {")" + type + R"(": )" + fields + "}}}},";
}

} // namespace cargo_test
