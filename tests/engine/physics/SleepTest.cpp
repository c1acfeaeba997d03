// Bodies at rest fall asleep with everything they touch, and whatever disturbs them wakes them
// in the same step: a hit, the support taken away, a kinematic partner or pusher moving, a child
// collider moving, a force.
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestSupport.h"
#include "engine/physics/FixedJoint.h"

using namespace physics_test;
using engine::RigidBody;

namespace {

RigidBody& body(engine::SceneObject& o) { return *o.get_component<RigidBody>(); }

/// A 100 kg crate resting on a 50 kg pallet on the ground, with a kinematic arm beside them and
/// a kinematic hook from which a 20 kg sack hangs on a fixed joint.
struct Yard {
    PhysicsScene p;
    engine::SceneObject& pallet = p.box("Pallet", {0, 0.25f, 0}, {1.2f, 0.5f, 1.2f}, 50);
    engine::SceneObject& crate = p.box("Crate", {0, 1.0f, 0}, vec3(1.0f), 100);
    engine::SceneObject& arm = p.box("Arm", {1.0f, 0.5f, 0}, {0.8f, 1.0f, 0.8f}, 200); // touches the pallet
    engine::SceneObject& hook = p.box("Hook", {5, 4, 0}, vec3(0.3f), 10);
    engine::SceneObject& sack = p.box("Sack", {5, 3, 0}, vec3(0.6f), 20);
    Yard() {
        p.ground();
        body(arm).set_kinematic(true);
        body(hook).set_kinematic(true);
        p.run(0.02f);
        sack.add_component<engine::FixedJoint>().connected_body = &body(hook);
    }
    bool all_asleep() { return body(pallet).is_sleeping() && body(crate).is_sleeping() && body(sack).is_sleeping(); }
};

} // namespace

TEST(Sleep, BodiesAtRestSleepBesideAStillKinematicBodyAndStayPut) {
    Yard y;
    y.p.run(4.0f);
    EXPECT_TRUE(y.all_asleep());
    const vec3 crate = y.crate.node().position();
    y.p.run(5.0f);
    EXPECT_TRUE(y.all_asleep());
    EXPECT_EQ(y.crate.node().position(), crate);
}

TEST(Sleep, EveryDisturbanceWakesTheSleepersAtOnce) {
    struct Case {
        const char* what;
        std::function<void(Yard&)> disturb;
        const char* woken; // the sleeper that must be awake a few frames later
        bool moves;        // and moving soon after
    };
    const Case cases[] = {
        {"a box dropped on the crate",
         [](Yard& y) { body(y.p.box("Drop", {0, 1.8f, 0}, vec3(0.5f), 30)).set_velocity({0, -3, 0}); }, "Crate", false},
        {"the pallet taken away", [](Yard& y) { y.p.scene().destroy(y.pallet); }, "Crate", true},
        {"the hook moving", [](Yard& y) { y.hook.node().translate({0.2f, 0, 0}, true); }, "Sack", true},
        {"the arm pushing", [](Yard& y) { y.arm.node().translate({-0.1f, 0, 0}, true); }, "Pallet", true},
        {"a force", [](Yard& y) { body(y.crate).add_force({0, 0, 10000}); }, "Crate", true},
        {"a collider of the crate moving",
         [](Yard& y) {
             auto& lid = y.p.object("Lid", {0, 0.6f, 0}, &y.crate.node());
             y.p.run(0.02f); // joins the crate's shape
             lid.add_component<engine::BoxCollider>().size = {1.0f, 0.2f, 1.0f};
             y.p.run(3.0f);
             EXPECT_TRUE(y.all_asleep());
             lid.node().translate({0, -1.1f, 0}, true); // down into the pallet: the crate is pushed up
         },
         "Crate", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Yard y;
        y.p.run(4.0f);
        ASSERT_TRUE(y.all_asleep());
        engine::SceneObject& woken = *y.p.scene().find(c.woken);
        const vec3 before = woken.node().position();
        const engine::quat turned = woken.node().rotation();
        c.disturb(y);
        y.p.h.step(3);
        EXPECT_FALSE(body(woken).is_sleeping());
        y.p.run(1.0f);
        if (c.moves) {
            EXPECT_TRUE(glm::distance(woken.node().position(), before) > 0.02f ||
                        engine::angle_between(woken.node().rotation(), turned) > 1.0f);
        }
    }
}
