#pragma once
// A small cargo yard: ground, the key record (sling key H), a kinematic hook the test moves,
// the hook indicator, one sling button per crate, a release button for both, a marker, and two
// crates side by side from the cargo_crate prefab.
#include <gtest/gtest.h>

#include <string>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/cargo/Props.h"

namespace cargo_test {

using engine::KeyCode;
using engine::vec3;
using game::cargo::Props;

/// Harness with every component registered and silent sound.
struct Game : testing_support::Harness {
    Game() {
        register_game();
    }
    void seconds(float s) { step(static_cast<int>(s * 60.0f + 0.5f)); }
    engine::SceneObject& object(const char* path) {
        engine::SceneObject* o = scene().find_any(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    template <class T> T& get(const char* path) { return *object(path).get_component<T>(); }
    /// Presses and lets go of the UI button at `path`, as a tap on it does.
    void click(const char* path) {
        auto& b = get<engine::Button>(path);
        b.press();
        b.release(true);
        step();
    }
};

inline std::string crate(const char* name, float x) {
    return std::string(R"({"prefab": "cargo_crate", "name": ")") + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0, 0], "overrides": {".": {"components": {"Props": {"keyControllerScript": "@Keys:KeyController",
             "imageHook": "@UI/HookIndicator:Image", "hookCraneR": "@Hook:RigidBody", "pointHookCargo": "@Hook/Tip",
             "butonac": "@UI/Sling)" + name + R"(", "okisaret": "@Marker"}}}}})";
}

/// A UI button calling `binding` when pressed.
inline std::string button(const std::string& name, const std::string& binding, bool shown) {
    return R"({"name": ")" + name + R"(", "active": )" + (shown ? "true" : "false") +
           R"(, "components": [{"type": "Image", "size": [100, 60]}, {"type": "Button", "onPress": ")" + binding + R"("}]})";
}

struct CargoRig : Game {
    // Crate A spans x -1.3..0.3 and reaches 0.3 further, crate B 0.5..2.1; the hook is 0.4 wide.
    static constexpr vec3 kOutOfReach{0.4f, 6.0f, 0.0f};
    static constexpr vec3 kOverA{-0.8f, 1.7f, 0.0f};   ///< inside crate A's reach only
    static constexpr vec3 kOverBoth{0.4f, 1.7f, 0.0f}; ///< between the crates, inside both reaches

    CargoRig() {
        std::string ui = R"({"name": "HookIndicator", "components": [{"type": "Image", "enabled": false}]},)" +
                         button("SlingCrateA", "@CrateA:Props.bagla", false) + "," +
                         button("SlingCrateB", "@CrateB:Props.bagla", false) + "," +
                         button("Release", "@CrateA:Props.kes", true);
        std::string text = R"({"objects": [
          {"name": "Ground", "collider": {"type": "box", "size": [60, 1, 60], "center": [0, -0.5, 0]}},
          {"name": "Keys", "components": [{"type": "KeyController", "cargoCapture": "H"}]},
          {"name": "Hook", "tag": "Hook", "position": [0.4, 6, 0], "rigidbody": {"mass": 120, "isKinematic": true},
           "collider": {"type": "box", "size": [0.4, 0.6, 0.4]}, "children": [{"name": "Tip", "position": [0, -0.3, 0]}]},
          {"name": "Marker", "position": [0, 3, 0]},
          {"name": "UI", "children": [)" + ui + "]}," + crate("CrateA", -0.5f) + "," + crate("CrateB", 1.3f) + "]}";
        EXPECT_TRUE(load_text(text)) << load_error();
        step(30);
    }
    Props& props(const char* crate) { return get<Props>(crate); }
    /// Moves the kinematic hook and lets the physics see it.
    void hook_to(vec3 p) {
        object("Hook").node().set_position(p);
        step(3);
    }
    bool slung(const char* crate) { return !props(crate).cargoCapture_Bool && object(crate).get_component<engine::FixedJoint>(); }
    bool reach_shown(const char* crate) {
        return get<engine::Image>("UI/HookIndicator").enabled() && object((std::string("UI/Sling") + crate).c_str()).active_self();
    }
};

} // namespace cargo_test
