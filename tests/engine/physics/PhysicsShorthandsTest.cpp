/*
 * Feeds JSON values to the "rigidbody" and "collider" scene keys and checks the components they
 * create or the errors they give. The helper looks a key's handler up in the engine's registry and
 * runs it on one bare object. Good input is judged by the component's fields, bad input by a piece
 * of the error text and by the object staying as it was.
 */
#include "engine/physics/PhysicsShorthands.h"

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Registry.h"

using namespace physics_test;
using engine::json;

namespace {

struct Shorthands {
    PhysicsScene p;
    engine::SceneObject& obj = p.object("Thing");
    std::string err;

    // False when the key has no handler as well as when the handler refuses the value; in the
    // first case `err` is left untouched.
    bool apply(const char* key, const char* text) {
        engine::LoadContext ctx{p.scene(), p.h.engine().registry(), nullptr, "test scene"};
        const auto* s = p.h.engine().registry().shorthand(key);
        return s && (*s)(obj, json::parse(text), ctx, err);
    }
};

} // namespace

TEST(PhysicsShorthands, RigidbodyKeySetsItsFields) {
    Shorthands s;
    ASSERT_TRUE(s.apply("rigidbody", R"({"mass": 12.5, "drag": 2, "angularDrag": 0.5, "isKinematic": true,
                                         "centerOfMass": [0, -0.25, 0]})")) << s.err;
    auto* b = s.obj.get_component<engine::RigidBody>();
    ASSERT_NE(b, nullptr);
    // Exact comparison works because 12.5, like the other numbers here, has an exact float form.
    EXPECT_EQ(b->mass(), 12.5f);
    EXPECT_EQ(b->drag, 2.0f);
    EXPECT_EQ(b->angular_drag, 0.5f);
    EXPECT_TRUE(b->is_kinematic());
    EXPECT_EQ(b->center_of_mass(), vec3(0, -0.25f, 0));
}

TEST(PhysicsShorthands, ColliderKeyTakesOneOrSeveralShapes) {
    Shorthands s;
    ASSERT_TRUE(s.apply("collider", R"({"type": "box", "size": [2, 1, 3], "center": [0, 0.5, 0], "trigger": true})")) << s.err;
    auto* box = s.obj.get_component<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, vec3(2, 1, 3));
    EXPECT_EQ(box->center, vec3(0, 0.5f, 0));
    EXPECT_TRUE(box->is_trigger);
    // A list adds one collider per entry, and the key may be applied again to an object that
    // already has a collider.
    ASSERT_TRUE(s.apply("collider", R"([{"type": "sphere", "radius": 0.25},
                                        {"type": "capsule", "radius": 0.3, "height": 1.5, "direction": "x"}])")) << s.err;
    EXPECT_EQ(s.obj.get_component<engine::SphereCollider>()->radius, 0.25f);
    EXPECT_EQ(s.obj.get_component<engine::CapsuleCollider>()->direction, engine::ShapeAxis::X);
}

TEST(PhysicsShorthands, BadValuesAreNamedAndAddNothing) {
    struct Case {
        const char* key;
        const char* text;
        const char* says;
    };
    // `says` is a piece the error must contain. For a list it includes the index of the bad entry,
    // as in "[1]: radius".
    const Case cases[] = {
        {"rigidbody", R"({"mass": "heavy"})", "mass"},
        {"rigidbody", R"({"weight": 3})", "unknown key \"weight\""},
        {"rigidbody", R"([1, 2])", "expected an object"},
        {"collider", R"({"size": [1, 1, 1]})", "\"type\" must be one of"},
        {"collider", R"({"type": "cone"})", "\"type\" must be one of"},
        {"collider", R"({"type": "box", "radius": 1})", "unknown key \"radius\""},
        {"collider", R"({"type": "box", "size": [1, 1]})", "size"},
        {"collider", R"([{"type": "box"}, {"type": "sphere", "radius": null}])", "[1]: radius"},
        {"collider", R"({"type": "capsule", "direction": "w"})", "direction"},
        {"collider", R"(7)", "expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new object for each case, so that the empty check below speaks of this case alone.
        Shorthands s;
        EXPECT_FALSE(s.apply(c.key, c.text));
        EXPECT_NE(s.err.find(c.says), std::string::npos) << s.err;
        // All or nothing: in the list case the first box is valid, yet it must not stay behind
        // when the sphere after it is refused.
        EXPECT_TRUE(s.obj.components().empty());
    }
}

TEST(PhysicsShorthands, SecondRigidbodyIsRefused) {
    Shorthands s;
    ASSERT_TRUE(s.apply("rigidbody", "{}"));
    EXPECT_FALSE(s.apply("rigidbody", "{}"));
    EXPECT_NE(s.err.find("already has a RigidBody"), std::string::npos);
    // The refusal leaves the first body in place and adds no second one.
    EXPECT_EQ(s.obj.components().size(), 1u);
}
