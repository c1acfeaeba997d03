/*
 * Checks which objects receive trigger and collision events, how often and in what order. All
 * tests but the landing one start from a fixture with a static trigger and a kinematic box that is
 * moved by setting its node's position. A Recorder on each watched object turns an event into a
 * string built from the other side's tag, so tags have to be set before the first contact. Each
 * test changes the scene, lets frames run so the change can take effect, then reads the logs,
 * where comparing the whole list also catches repeated events.
 */
#include "engine/physics/ContactEvents.h"

#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestSupport.h"
#include "engine/physics/SphereCollider.h"

using namespace physics_test;
using engine::RigidBody;

namespace {

/// A static trigger zone "Zone" (3 m cube at the origin) and a kinematic "Hook" that the test
/// moves, each with a recorder.
struct ZoneAndHook {
    // Declared first because the references below are initialised from it, in the order they are
    // written.
    PhysicsScene p;
    engine::SceneObject& zone = p.object("Zone");
    engine::SceneObject& hook = p.box("Hook", {10, 0, 0}, vec3(0.5f), 5);
    Recorder& zone_log = zone.add_component<Recorder>();
    Recorder& hook_log = hook.add_component<Recorder>();

    ZoneAndHook() {
        zone.set_tag("Zone");
        auto& trigger = zone.add_component<engine::BoxCollider>();
        trigger.size = vec3(3.0f);
        trigger.is_trigger = true;
        hook.set_tag("Hook");
        // box() has already added the RigidBody, so the lookup finds one. Kinematic, the hook
        // stays where the test puts it instead of falling.
        hook.get_component<RigidBody>()->set_kinematic(true);
    }
    // Sets the pose, then runs six frames (0.1 * 60 + 0.5, cut to 6), so events of the move are in
    // the logs when this returns.
    void move_hook(vec3 to) {
        hook.node().set_position(to);
        p.run(0.1f);
    }
};

} // namespace

TEST(ContactEvents, TriggerEnterAndExitOnceEachWithTags) {
    ZoneAndHook s;
    s.p.run(0.1f);
    EXPECT_TRUE(s.zone_log.log.empty());
    // The half sizes are 1.5 and 0.25, so the two overlap once x is below 1.75: still apart at
    // 2.0, inside at 1.5. Steps of 0.5 are exact in a float, so the loop does end on 0.
    for (float x = 10; x >= 0; x -= 0.5f) s.move_hook({x, 0, 0}); // in, and lingering
    s.p.run(1.0f);
    EXPECT_EQ(s.zone_log.log, std::vector<std::string>{"enter Hook"});
    EXPECT_EQ(s.hook_log.log, std::vector<std::string>{"enter Zone"});
    for (float x = 0; x >= -10; x -= 0.5f) s.move_hook({x, 0, 0});
    EXPECT_EQ(s.zone_log.log, (std::vector<std::string>{"enter Hook", "exit Hook"}));
    EXPECT_EQ(s.hook_log.log, (std::vector<std::string>{"enter Zone", "exit Zone"}));
}

// Each way of leaving without moving has to give the same single exit on both sides as moving out
// does.
TEST(ContactEvents, ColliderThatStopsTakingPartInsideATriggerGivesItsExit) {
    struct Case {
        const char* name;
        std::function<void(ZoneAndHook&)> leave;
        std::function<void(ZoneAndHook&)> come_back; // empty: it is gone for good
    };
    const Case cases[] = {
        {"collider disabled", [](ZoneAndHook& s) { s.hook.get_component<engine::BoxCollider>()->set_enabled(false); },
         [](ZoneAndHook& s) { s.hook.get_component<engine::BoxCollider>()->set_enabled(true); }},
        {"object deactivated", [](ZoneAndHook& s) { s.hook.set_active(false); },
         [](ZoneAndHook& s) { s.hook.set_active(true); }},
        {"collider destroyed", [](ZoneAndHook& s) { s.p.scene().destroy(*s.hook.get_component<engine::BoxCollider>()); },
         {}},
        {"trigger destroyed", [](ZoneAndHook& s) { s.p.scene().destroy(*s.zone.get_component<engine::BoxCollider>()); },
         {}},
    };
    // At once, and after lingering there long enough that the pair sleeps.
    for (const Case& c : cases) for (float linger : {0.0f, 3.0f}) {
        SCOPED_TRACE(std::string(c.name) + (linger > 0 ? ", after lingering" : ""));
        ZoneAndHook s;
        s.move_hook({0, 0, 0});
        // A linger of 0 rounds to no frames at all, so the change then follows directly on the
        // move; 3.0 gives 180 frames.
        s.p.run(linger);
        ASSERT_EQ(s.zone_log.count("enter Hook"), 1);
        c.leave(s);
        s.p.run(0.5f);
        EXPECT_EQ(s.zone_log.log, (std::vector<std::string>{"enter Hook", "exit Hook"}));
        EXPECT_EQ(s.hook_log.log, (std::vector<std::string>{"enter Zone", "exit Zone"}));
        // An empty std::function tests false, which ends the round for the cases that destroy a
        // collider.
        if (!c.come_back) continue;
        c.come_back(s);
        s.p.run(0.5f);
        // The hook never moved, so the second enter comes only from its taking part again.
        EXPECT_EQ(s.zone_log.count("enter Hook"), 2);
    }
}

TEST(ContactEvents, DestroyedBetweenStepsStillDeliversItsExit) {
    ZoneAndHook s;
    s.move_hook({0, 0, 0});
    s.p.h.set_frame_time(0.001f); // frames too short for a physics step
    // Only the collider goes; its object lives on. The recorder still reads the tag through the
    // collider it is handed, so that link has to hold until the exit is delivered.
    s.p.scene().destroy(*s.hook.get_component<engine::BoxCollider>());
    s.p.h.step();
    EXPECT_EQ(s.zone_log.log, (std::vector<std::string>{"enter Hook", "exit Hook"}));
}

TEST(ContactEvents, DisabledTriggerStopsReportingAtOnce) {
    ZoneAndHook s;
    // Switched off before the hook arrives, so the frames that follow would show an enter if a
    // disabled trigger still reported.
    s.zone.get_component<engine::BoxCollider>()->set_enabled(false);
    s.move_hook({0, 0, 0});
    s.p.run(0.5f);
    EXPECT_TRUE(s.zone_log.log.empty());
    EXPECT_TRUE(s.hook_log.log.empty());
}

TEST(ContactEvents, TriggerOnADynamicBodyMeetsTheKinematicHook) {
    ZoneAndHook s; // the zone's own events are not looked at here
    s.p.ground();
    engine::SceneObject& cargo = s.p.box("Cargo", {0, 0.5f, 6}, vec3(1.0f), 50);
    cargo.set_tag("Cargo");
    // A second box on the same body: the solid one is 1 m wide, this one reaches 1.5 m from the
    // centre each way.
    auto& reach = cargo.add_component<engine::BoxCollider>();
    reach.size = vec3(3.0f);
    reach.is_trigger = true;
    Recorder& cargo_log = cargo.add_component<Recorder>();
    s.p.run(1.0f);
    cargo_log.log.clear(); // it met the ground on landing
    // The hook spans y = 1.25 to 1.75, above the solid box's top at 1.0 but below the trigger's
    // top at 2.0, so only the trigger can meet it.
    s.move_hook({0, 1.5f, 6});
    s.p.run(0.5f);
    EXPECT_EQ(cargo_log.count("enter Hook"), 1);
    EXPECT_EQ(s.hook_log.count("enter Cargo"), 1);
    // The trigger reaches down to y = -1, a metre into the ground. If it were solid, the cargo
    // would be pushed up from its resting height of 0.5.
    EXPECT_NEAR(cargo.node().position().y, 0.5f, 0.03f); // the trigger did not lift it
}

TEST(ContactEvents, ChildTriggerReportsToItsOwnObjectAndToTheBodysObject) {
    ZoneAndHook s;
    engine::SceneObject& truck = s.p.box("Truck", {0, 20, 0}, vec3(1.0f), 100);
    truck.get_component<RigidBody>()->set_kinematic(true);
    Recorder& truck_log = truck.add_component<Recorder>();
    // Placed relative to the truck, so moving the truck alone brings the point along: truck z = -3
    // plus 3 gives 0, the middle of the zone.
    engine::SceneObject& point = s.p.object("Point", {0, 0, 3}, &truck.node());
    point.set_tag("joint");
    auto& t = point.add_component<engine::SphereCollider>();
    t.radius = 0.3f;
    t.is_trigger = true;
    Recorder& point_log = point.add_component<Recorder>();
    s.p.run(0.1f);
    truck.node().set_position({0, 0, -3}); // the point is now inside the zone, the truck outside
    s.p.run(0.1f);
    EXPECT_EQ(point_log.log, std::vector<std::string>{"enter Zone"});
    // The truck's own box ends at z = -2.5 and the zone begins at -1.5, so this event can only
    // come from the child's trigger.
    EXPECT_EQ(truck_log.log, std::vector<std::string>{"enter Zone"});
    // The zone hears once, and of the child that holds the collider, not of the truck that holds
    // the body.
    EXPECT_EQ(s.zone_log.log, std::vector<std::string>{"enter joint"});
}

TEST(ContactEvents, LandingReportsOneCollisionEnterToBothSides) {
    PhysicsScene p;
    engine::SceneObject& ground = p.ground();
    ground.set_tag("Ground");
    Recorder& ground_log = ground.add_component<Recorder>();
    engine::SceneObject& box = p.box("Box", {0, 5, 0});
    box.set_tag("Box");
    Recorder& box_log = box.add_component<Recorder>();
    // The fall takes just under a second, so about two more seconds of resting contact must add no
    // further hits.
    p.run(3.0f);
    EXPECT_EQ(box_log.log, std::vector<std::string>{"hit Ground"});
    EXPECT_EQ(ground_log.log, std::vector<std::string>{"hit Box"});
    // The box saw the ground coming up at it at about the speed of a 4.5 m fall.
    EXPECT_NEAR(box_log.last.relative_velocity.y, std::sqrt(2 * 9.81f * 4.5f), 0.5f);
    // Each side gets the normal pointing from the other towards itself, hence opposite signs.
    EXPECT_NEAR(box_log.last.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(ground_log.last.normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(box_log.last.point.y, 0.0f, 0.1f); // within one step of travel at impact
    // The ground is a collider without a RigidBody, so the box is given null for it and has to
    // allow for that.
    EXPECT_EQ(box_log.last.rigidbody, nullptr);
    EXPECT_EQ(ground_log.last.rigidbody, box.get_component<RigidBody>());
}

TEST(ContactEvents, EventsOfOneStepArriveInObjectOrder) {
    ZoneAndHook s;
    engine::SceneObject& second = s.p.box("Second", {-10, 0, 0}, vec3(0.5f), 5);
    second.set_tag("Second");
    second.get_component<RigidBody>()->set_kinematic(true);
    s.p.run(0.1f);
    // Both arrive in the same step; the hook was made first.
    second.node().set_position({0.5f, 0, 0});
    // Moved after the second box on purpose: the log has to follow creation order, not the order
    // of the moves. At x = -0.5 and 0.5 the two boxes do not touch each other.
    s.hook.node().set_position({-0.5f, 0, 0});
    s.p.h.step(2);
    EXPECT_EQ(s.zone_log.log, (std::vector<std::string>{"enter Hook", "enter Second"}));
}
