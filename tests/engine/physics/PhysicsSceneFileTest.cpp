// A physics scene written as a scene file: shorthands, component fields and references.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/runtime/SceneLoader.h"

using namespace physics_test;

namespace {

// The other tests edit this text by searching for exact pieces of it, so its spacing and number
// format matter to them. The hook is objects[2], counted from 0, and its collider list holds a
// solid box and a trigger sphere.
constexpr const char* kScene = R"({
  "name": "hook test",
  "objects": [
    {"name": "Ground", "position": [0, -0.5, 0], "collider": {"type": "box", "size": [50, 1, 50]}},
    {"name": "Boom", "position": [0, 10, 0], "collider": {"type": "box", "size": [3, 0.4, 0.4]},
     "rigidbody": {"mass": 500, "isKinematic": true}},
    {"name": "Hook", "tag": "Hook", "position": [0, 8, 0],
     "collider": [{"type": "box", "size": [0.6, 0.6, 0.6]}, {"type": "sphere", "radius": 1.5, "trigger": true}],
     "rigidbody": {"mass": 40, "drag": 2},
     "components": [{"type": "ConfigurableJoint", "connectedBody": "@Boom:RigidBody", "anchor": [0, 0.62, 0],
                     "xMotion": "Locked", "yMotion": "Limited", "zMotion": "Locked", "angularYMotion": "Locked",
                     "linearLimit": {"limit": 2.5}}]}
  ]})";

// Gives null when the text is refused, with the reason left in `error`.
std::unique_ptr<engine::Scene> load(PhysicsScene& p, const std::string& text, std::string& error) {
    return engine::load_scene_text(p.h.engine(), engine::ContentDir(p.h.temp_dir()), text, error);
}

} // namespace

TEST(PhysicsSceneFile, HookHangsFromTheBoomAsWritten) {
    PhysicsScene p;
    std::string error;
    auto scene = load(p, kScene, error);
    ASSERT_TRUE(scene) << error;
    // The loaded scene has to replace the harness's empty one before running, as p.scene() and
    // p.world() look at the engine's current scene.
    p.h.engine().set_scene(std::move(scene));
    p.run(3.0f);
    engine::SceneObject* hook = p.scene().find("Hook");
    ASSERT_NE(hook, nullptr);
    // The limit counts from the height the hook was written at, not from the boom: 8 - 2.5 = 5.5.
    EXPECT_NEAR(hook->node().position().y, 8.0f - 2.5f, 0.02f);
    EXPECT_EQ(p.world().stats().joints, 1u);
    // One each for the ground and the boom, two for the hook; the trigger counts too.
    EXPECT_EQ(p.world().stats().colliders, 4u);
}

TEST(PhysicsSceneFile, BadPhysicsValueNamesItsPlace) {
    PhysicsScene p;
    std::string text = kScene;
    // 9 is the length of the word with its quotes. The JSON stays well formed, so the refusal is
    // about the value and not the syntax.
    text.replace(text.find("\"Limited\""), 9, "\"Loose\"");
    std::string error;
    EXPECT_FALSE(load(p, text, error));
    EXPECT_NE(error.find("yMotion"), std::string::npos) << error;
    // The word is no longer in the text, so it can only come from the list of accepted values.
    EXPECT_NE(error.find("\"Limited\""), std::string::npos) << error; // lists what it accepts
}

// Values far outside what a yard can hold are refused where they are written, before Bullet
// turns them into NaN.
TEST(PhysicsSceneFile, AbsurdSizesMassesAndSpeedsAreRefused) {
    const std::pair<const char*, const char*> cases[] = { // replace, by
        {R"("position": [0, 8, 0])", R"("position": [0, 8, 0], "scale": [1e19, 1, 1])"},
        {R"("mass": 40)", R"("mass": 1e30)"},
        {R"("mass": 40)", R"("mass": -5)"},
        {R"("mass": 40)", R"("mass": 40, "velocity": [0, 0, 1e9])"},
        {R"("mass": 40)", R"("mass": 40, "angularVelocity": [1e9, 0, 0])"},
        {R"("size": [0.6, 0.6, 0.6])", R"("size": [0.6, 1e19, 0.6])"},
        {R"("radius": 1.5)", R"("radius": 1e12)"},
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(to);
        PhysicsScene p;
        std::string text = kScene;
        // Each piece must occur in kScene, as replace() throws when find() returns npos. It
        // changes the first match, and each of these first occurs in the hook.
        text.replace(text.find(from), std::string(from).size(), to);
        std::string error;
        EXPECT_FALSE(load(p, text, error));
        EXPECT_NE(error.find("objects[2]"), std::string::npos) << error;
        EXPECT_NE(error.find("must be from"), std::string::npos) << error;
        // The message has to fit on one line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}
