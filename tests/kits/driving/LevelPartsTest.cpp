// The framework's level parts against a stand-in level manager that records what it is told:
// parking triggers, collision obstacles and the countdown.
#include <gtest/gtest.h>

#include <string>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "kits/driving/DrivingLevel.h"
#include "kits/driving/SharedKeys.h"

namespace {

using kits::driving::ParkingSpot;

struct FakeLevel : engine::Component, kits::driving::DrivingLevel {
    bool spots[6] = {};
    int collisions = 0, collisionFails = 0, timeFails = 0;
    void set_parking_spot(ParkingSpot s, bool on) override { spots[static_cast<int>(s)] = on; }
    int add_collision() override { return ++collisions; }
    void fail_on_collisions() override { ++collisionFails; }
    void fail_on_time() override { ++timeFails; }
};

/// A flat yard with the stand-in manager, a front trigger, a kinematic "Player" box with a
/// "Trailer" box behind it, an untagged box, crates held above the player and one above the
/// trailer.
struct Yard {
    testing_support::Harness h;
    // The extra text is pasted into the object list after the crates, so it must start with a
    // comma.
    explicit Yard(const std::string& extra = "") {
        h.register_game();
        h.engine().registry().add<FakeLevel>("FakeLevel");
        std::string crates;
        // The crates are centred at x = -1.2, -0.6, 0, 0.6 and 1.2. At 0.5 wide they keep gaps of
        // 0.1 and do not touch each other, and the outer edges at 1.45 still lie over the player's
        // box, which reaches 1.5. They are inactive, so each one hangs in place until a test
        // switches it on.
        for (int i = 0; i < 5; ++i)
            crates += R"(,{"name": "Crate)" + std::to_string(i) + R"(", "active": false, "position": [)" +
                      std::to_string(-1.2 + 0.6 * i) + R"(, 2.5, 0], "rigidbody": {"mass": 10},
                "collider": {"type": "box", "size": [0.5, 0.5, 0.5]}, "components": [{"type": "CollisionObstacle"}]})";
        // This crate hangs at z = -5, above the trailer instead of the player.
        crates += R"(,{"name": "TrailerCrate", "active": false, "position": [0, 2.5, -5], "rigidbody": {"mass": 10},
                "collider": {"type": "box", "size": [0.5, 0.5, 0.5]}, "components": [{"type": "CollisionObstacle"}]})";
        const std::string scene = R"({"name": "yard", "objects": [
            {"name": "Ground", "position": [0, -0.5, 0], "collider": {"type": "box", "size": [100, 1, 100]}},
            {"name": "Manager", "tag": "Manager", "components": [{"type": "FakeLevel"}]},
            {"name": "Spot", "position": [20, 0.5, 0], "collider": {"type": "box", "size": [1, 1, 1], "trigger": true},
             "components": [{"type": "ParkingTrigger", "spot": "front"}]},
            {"name": "Player", "tag": "Player", "position": [0, 0.5, 0], "rigidbody": {"isKinematic": true},
             "collider": {"type": "box", "size": [3, 1, 1]},
             "children": [{"name": "Part", "position": [0, 0, 0.2], "collider": {"type": "box", "size": [1, 0.5, 0.5]}}]},
            {"name": "Trailer", "tag": "Trailer", "position": [0, 0.5, -5], "rigidbody": {"isKinematic": true},
             "collider": {"type": "box", "size": [1, 1, 1]}},
            {"name": "Stranger", "position": [0, 0.5, 5], "rigidbody": {"isKinematic": true},
             "collider": {"type": "box", "size": [1, 1, 1]}})" + crates + extra + "]}";
        EXPECT_TRUE(h.load_text(scene)) << h.load_error();
        h.step();
    }
    FakeLevel& level() { return *h.scene().find("Manager")->get_component<FakeLevel>(); }
    // Places the object directly at its target, then runs three frames so that physics can report
    // what entered or left the trigger.
    void move(const char* name, engine::vec3 to) {
        h.scene().find(name)->node().set_position(to);
        h.step(3);
    }
    bool front() { return level().spots[static_cast<int>(ParkingSpot::Front)]; }
};

TEST(ParkingTrigger, OccupiedWhileAVehicleOrTrailerPartStaysInsideFreeWhenTheLastLeaves) {
    Yard y;
    // The stranger stays in the spot to the end of the test, so the final check also shows that it
    // does not keep the spot occupied.
    y.move("Stranger", {20, 0.5f, 0});
    EXPECT_FALSE(y.front()) << "untagged objects do not count";
    y.move("Player", {20, 0.5f, 0});
    EXPECT_TRUE(y.front()) << "the vehicle's own collider and its child part";
    // The trailer arrives before the player leaves, so the spot is not empty in between. Three
    // tagged colliders are then inside: the player's box, its child part and the trailer. The
    // player takes two of them away, and the one left must keep the spot occupied.
    y.move("Trailer", {20.2f, 0.5f, 0});
    y.move("Player", {0, 0.5f, 0});
    EXPECT_TRUE(y.front()) << "the trailer is still inside";
    y.move("Trailer", {0, 0.5f, -5});
    EXPECT_FALSE(y.front());
    EXPECT_FALSE(y.level().spots[static_cast<int>(ParkingSpot::Back)]) << "only its own spot";
}

TEST(CollisionObstacle, EachHitOnTheVehicleOrItsTrailerCountsOnceAndTheFourthLosesTheLevel) {
    Yard y;
    auto drop = [&](const std::string& name) {
        y.h.scene().find_any(name)->set_active(true);
        // A crate's underside starts at 2.25 and the vehicle's top is at 1.0, a fall of 1.25 m
        // that takes about half a second, or 30 frames, at normal gravity. The other 20 frames let
        // it lie there, where repeated contacts must not count again.
        y.h.step(50);
    };
    auto drop_crate = [&](int i) { drop("Crate" + std::to_string(i)); };
    for (int i = 0; i < 2; ++i) drop_crate(i);
    drop("TrailerCrate");
    // Two crates on the player and one on the trailer share a single count. The earlier crates are
    // still resting while the later ones fall, so they would push the total above 3 if contact
    // were counted more than once.
    EXPECT_EQ(y.level().collisions, 3) << "a crate resting on the vehicle or the trailer is one hit";
    EXPECT_EQ(y.level().collisionFails, 0);
    drop_crate(3);
    EXPECT_EQ(y.level().collisions, 4);
    EXPECT_EQ(y.level().collisionFails, 1);
    EXPECT_TRUE(y.h.scene().find("Player")->get_component<engine::RigidBody>()->is_kinematic());
    EXPECT_EQ(kits::driving::keys::TotalFailed.read(y.h.engine().prefs()), 1);
    // A fifth hit after the loss must neither report the failure again nor raise the stored total.
    drop_crate(4);
    EXPECT_EQ(y.level().collisionFails, 1) << "lost once";
    EXPECT_EQ(kits::driving::keys::TotalFailed.read(y.h.engine().prefs()), 1);
}

TEST(Countdown, ShowsTheTimeLeftAndLosesTheLevelOnceWhenItRunsOut) {
    // The label rounds up to whole seconds, so 61.5 reads 01:02. After 60 frames about 60.5 s are
    // left, shown as 01:01, and another minute leaves about 0.5 s, shown as 00:01. The half second
    // keeps these checks away from the moments when the label changes, where one frame more or
    // less would matter.
    Yard y(R"(,{"name": "Clock", "components": [{"type": "Countdown", "seconds": 61.5, "label": "@Clock:Text"}, {"type": "Text"}]})");
    auto& label = *y.h.scene().find("Clock")->get_component<engine::Text>();
    EXPECT_EQ(label.text, "01:02");
    y.h.step(60);
    EXPECT_EQ(label.text, "01:01");
    y.h.step(60 * 60);
    EXPECT_EQ(label.text, "00:01");
    EXPECT_EQ(y.level().timeFails, 0);
    // Forty frames are about 0.67 s, enough to use up the last half second and pass zero.
    y.h.step(40);
    EXPECT_EQ(label.text, "00:00");
    EXPECT_EQ(y.level().timeFails, 1);
    // The clock stays at zero from here on, and further frames must not report the loss again.
    y.h.step(10);
    EXPECT_EQ(y.level().timeFails, 1);
}

} // namespace
