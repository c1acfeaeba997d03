// Coupling and uncoupling the trailer with its key: reach, the truck's engine, stand and torque.
#include "TrailerYard.h"

namespace trailer_test {
namespace {

TEST(TrailerCoupling, NeedsThePointsWithinReachAndTheTruckRunning) {
    struct Case { float gap; bool truckRunning; bool hint; bool couples; };
    // The pair 0.099 and 0.101 brackets a reach of 0.1. The hint follows reach alone, while
    // coupling needs reach and a running engine.
    const Case cases[] = {
        {0.05f, false, true, false}, // the hint shows, but the engine is off
        {0.05f, true, true, true},
        {0.099f, true, true, true},
        {0.101f, true, false, false},
        {3.0f, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gap " << c.gap << (c.truckRunning ? ", truck running" : ", truck off"));
        // A new yard for each case, so no coupling, sound count or engine state carries over.
        TrailerYard y;
        if (c.truckRunning) y.board->StartTruck();
        y.truck_point_at(c.gap);
        // Read before the tap, because coupling switches the hint off again.
        EXPECT_EQ(y.trailer->onKey, c.hint);
        EXPECT_EQ(y.hint->enabled(), c.hint);
        y.tap(kCouplingKey);
        EXPECT_EQ(y.coupled(), c.couples);
        EXPECT_EQ(y.joint->connected_body.get(), c.couples ? y.truckBody : nullptr);
        EXPECT_EQ(y.sound->state().one_shots_started, c.couples ? 1 : 0);
        if (c.couples) {
            EXPECT_FALSE(y.hint->enabled()); // no hint while coupled
        }
    }
}

TEST(TrailerCoupling, CouplingRaisesTheStandAndDrivesOnlyGroundedWheels) {
    TrailerYard y;
    y.h.step(60); // settle on the wheels
    y.board->StartTruck();
    // Has to follow the settling: the point is placed relative to where the kingpin is now, and
    // the trailer has sunk onto its wheels since it was built.
    y.truck_point_at(0.02f);
    y.tap(kCouplingKey);
    ASSERT_TRUE(y.coupled());
    expect_near(y.stand->node().local_position(), kStandUp);
    EXPECT_FLOAT_EQ(y.trailer->motorTrailer, 0.01f);
    for (auto* w : y.wheels) {
        ASSERT_TRUE(w->is_grounded());
        EXPECT_FLOAT_EQ(w->motor_torque, 0.01f);
    }
    // Only the height changes, from 0.75 to 5. Wheel 1 keeps its torque below, which shows that
    // grounding is judged wheel by wheel.
    y.wheels[0]->node().set_local_position({-1.1f, 5.0f, -3.2f}); // lifted clear of the ground
    y.h.step(3);
    EXPECT_FALSE(y.wheels[0]->is_grounded());
    EXPECT_FLOAT_EQ(y.wheels[0]->motor_torque, 0.0f);
    EXPECT_FLOAT_EQ(y.wheels[1]->motor_torque, 0.01f);
}

TEST(TrailerCoupling, UncouplingWorksAtAnyDistanceButNotWithTheEngineOff) {
    TrailerYard y;
    y.board->StartTruck();
    y.truck_point_at(0.0f);
    y.tap(kCouplingKey);
    ASSERT_TRUE(y.coupled());
    // Moves the point within the truck, from z -2.5 to 30, and leaves the truck body where it is,
    // so the distance grows without pulling on the joint.
    y.pointTruck->node().set_local_position({0, 1.2f, 30}); // far off: uncoupling needs no reach
    y.board->StartTruck();                                  // engine off
    y.tap(kCouplingKey);
    EXPECT_TRUE(y.coupled());
    y.board->StartTruck();
    y.tap(kCouplingKey);
    EXPECT_FALSE(y.coupled());
    EXPECT_EQ(y.joint->connected_body.get(), nullptr);
    expect_near(y.stand->node().local_position(), kStandDown);
    EXPECT_FLOAT_EQ(y.trailer->motorTrailer, 0.0f);
    for (auto* w : y.wheels) EXPECT_FLOAT_EQ(w->motor_torque, 0.0f);
    // One sound for coupling and one for uncoupling; the tap with the engine off added none.
    EXPECT_EQ(y.sound->state().one_shots_started, 2);
    EXPECT_FALSE(y.hint->enabled()); // too far for another coupling
}

TEST(TrailerCoupling, StandStaysAsPlacedUntilTheFirstUncoupling) {
    TrailerYard y;
    y.h.step(10);
    // Height 0.6 lies between kStandDown (0.3) and kStandUp (0.9), so a stand moved to either at
    // the start would be noticed.
    expect_near(y.stand->node().local_position(), {0, 0.6f, 2.5f});
}

TEST(TrailerCoupling, AMissingTrailerPointFreezesTheLastDistance) {
    struct Case { float gap; bool couples; };
    for (Case c : {Case{0.03f, true}, Case{4.0f, false}}) {
        SCOPED_TRACE(c.gap);
        TrailerYard y;
        y.board->StartTruck();
        y.truck_point_at(c.gap);
        // The gap has been measured by now. Placing the truck still works afterwards, because
        // truck_point_at() works from the body and kKingpin and not from this object.
        y.scene->destroy(*y.pointTrailer);
        y.h.step();
        // Each case moves to the opposite side of the reach: 0.03 goes to 8 and still couples, 4
        // goes to 0 and still does not.
        y.truck_point_at(c.couples ? 8.0f : 0.0f); // moving the truck no longer counts
        EXPECT_EQ(y.hint->enabled(), c.couples);
        y.tap(kCouplingKey);
        EXPECT_EQ(y.coupled(), c.couples);
    }
}

TEST(TrailerCoupling, StartPutsTheCentreOfMassAtTheScaledMarker) {
    TrailerYard y(true, {0, 0, 0}, {1.0f, 2.0f, 1.5f});
    auto& marker = y.make("CentreOfMass", {0.2f, 0.5f, 1.0f}, y.body);
    y.trailer->centerOfMass = &marker.node();
    // The yard's constructor has already run a frame without a marker, so start() is called by
    // hand once the marker is set.
    y.trailer->start();
    // Marker times scale, axis by axis: 0.2 x 1, 0.5 x 2 and 1.0 x 1.5.
    expect_near(y.trailerBody->center_of_mass(), {0.2f, 1.0f, 1.5f});
}

} // namespace
} // namespace trailer_test
