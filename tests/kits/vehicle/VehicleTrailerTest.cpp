// The kit's trailer: "AttachTrailer" sent to its root couples it to the vehicle named in the
// message, the truck then pulls it; the key and the operation uncouple it and it stays parked.
#include "kits/vehicle/VehicleTrailer.h"

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/WheelCollider.h"
#include "kits/vehicle/VehicleYard.h"

namespace vehicle_test {
namespace {

using kits::vehicle::VehicleTrailer;

// A yard with the trailer parked behind the truck, not yet coupled. The constructor keeps the
// trailer's object and component, which have to stay alive as long as the fixture.
struct Hitch : Yard {
    VehicleTrailer* trailer = nullptr;
    engine::SceneObject* trailer_object = nullptr;
    Hitch() : Yard(Yard::trailer()) {
        trailer_object = scene().find("Trailer");
        trailer = trailer_object->get_component<VehicleTrailer>();
    }
    vec3 trailer_position() const { return trailer_object->node().position(); }
    // Sent from the coupling point, a child, so the message has to reach the trailer component on
    // the root. The result says that a receiver took the message, not that anything was coupled.
    bool send(const engine::MessageArg& arg) {
        return scene().send_message_to_root(scene().find("Trailer/CouplingPoint")->node(), "AttachTrailer", arg);
    }
    engine::Weak<engine::Component> the_truck() const { return engine::Weak<engine::Component>(truck); }
};

TEST(VehicleTrailer, ParkedTrailerStandsStillOnItsLegs) {
    Hitch h;
    vec3 at = h.trailer_position();
    // A minute is 3600 physics frames, long enough for a slow creep to add up past 5 cm.
    h.seconds(60);
    EXPECT_FALSE(h.trailer->coupled());
    EXPECT_LT(glm::distance(at, h.trailer_position()), 0.05f) << "no creep on its tyres";
    EXPECT_TRUE(h.scene().find("Trailer/LandingLegs"));
}

TEST(VehicleTrailer, TheCouplingMessageCouplesAndTheTruckPullsIt) {
    Hitch h;
    EXPECT_TRUE(h.send(h.the_truck()));
    EXPECT_TRUE(h.trailer->coupled());
    EXPECT_EQ(h.trailer->couplingJoint->connected_body.get(), h.body);
    EXPECT_EQ(h.scene().find("Trailer/LandingLegs"), nullptr) << "legs up";
    EXPECT_EQ(h.trailer_object->get_component<engine::AudioSource>()->state().one_shots_started, 1) << "the clunk";
    h.hold(KeyCode::W);
    h.seconds(8);
    EXPECT_GT(h.speed(), 5.0f);
    float gap = glm::distance(h.position(), h.trailer_position());
    // The joint holds the trailer at the distance it had when coupled, so after a straight run the
    // gap is still the parked 7.7 m.
    EXPECT_NEAR(gap, Yard::kTrailerGap, 0.3f) << "follows where it was coupled";
    EXPECT_GT(h.trailer_object->node().up().y, 0.98f);
    // A repeated message is still received and returns true, but it must not couple a second time,
    // so the clunk count stays at 1.
    EXPECT_TRUE(h.send(h.the_truck())) << "again: no second clunk";
    EXPECT_EQ(h.trailer_object->get_component<engine::AudioSource>()->state().one_shots_started, 1);

    // Its wheels brake with the truck's service brake, not with the truck's coasting.
    const engine::WheelCollider& wheel = *h.trailer->wheels.front().get();
    h.release(KeyCode::W);
    h.seconds(0.5f);
    EXPECT_EQ(wheel.brake_torque, 0.0f) << "coasting";
    // The truck must still be rolling forward here, since S brakes while moving but reverses from
    // rest.
    h.hold(KeyCode::S);
    h.seconds(0.5f);
    EXPECT_NEAR(wheel.brake_torque, h.trailer->brakeTorque, 1.0f) << "full brake";
    // Without this a brakeTorque of 0 would let the check above pass with no braking at all.
    EXPECT_GT(h.trailer->brakeTorque, 0.0f);
}

TEST(VehicleTrailer, UncouplingByKeyOrOperationLeavesItBehind) {
    for (bool by_key : {true, false}) {
        Hitch h;
        h.send(h.the_truck());
        h.hold(KeyCode::W);
        h.seconds(4);
        h.release(KeyCode::W);
        // The hand brake brings the pair to rest before uncoupling; a trailer let go while rolling
        // would run on and spoil the distance checked from left_at.
        h.hold(KeyCode::Space);
        h.seconds(4);
        h.release(KeyCode::Space);
        if (by_key) h.tap(KeyCode::J);
        else h.trailer->uncouple();
        // The key takes effect in a frame's update, while uncouple() is called directly; the step
        // puts both cases at the same point.
        h.step();
        EXPECT_FALSE(h.trailer->coupled());
        // The joint component stays on the trailer and is switched off, so it can still be read
        // here.
        EXPECT_FALSE(h.trailer->couplingJoint->enabled());
        vec3 left_at = h.trailer_position();
        h.hold(KeyCode::W);
        h.seconds(4);
        // The two start about 7.7 m apart, so passing 15 m means that the truck really drove away.
        EXPECT_GT(glm::distance(h.position(), h.trailer_position()), 15.0f) << (by_key ? "key" : "operation");
        EXPECT_LT(glm::distance(left_at, h.trailer_position()), 0.5f) << "it stays where it was left";
    }
}

TEST(VehicleTrailer, MessagesWithoutAVehicleOrReceiverChangeNothing) {
    Hitch h;
    EXPECT_TRUE(h.send({})) << "taken, but nothing to couple to";
    // A live component that is not a vehicle, here the trailer itself, is taken but does not
    // couple.
    EXPECT_TRUE(h.send(engine::Weak<engine::Component>(h.trailer)));
    EXPECT_FALSE(h.trailer->coupled());
    // The tile's root has nothing that handles the message, so the send returns false.
    EXPECT_FALSE(h.scene().send_message_to_root(h.scene().find("Tile0")->node(), "AttachTrailer", h.the_truck()))
        << "no receiver is no error";
}

} // namespace
} // namespace vehicle_test
