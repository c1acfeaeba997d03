// The kit's driven vehicle through the paths a player uses: the named axes from the keys and
// the on-screen pedals, the hand-brake key, the engine key and button, the fuel it burns.
#include "kits/vehicle/VehicleController.h"

#include "engine/core/Log.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "kits/vehicle/VehicleYard.h"

namespace vehicle_test {
namespace {

// Forward speed is signed, so the bounds for S are negative: it must back up faster than 2 m/s but
// slower than 9. A new yard for each case means every run starts from rest.
TEST(VehicleController, ThrottleByKeyOrPedalDrivesForwardAndReverseBacks) {
    struct Case { const char* how; float min_speed, max_speed; } cases[] = {
        {"W", 18.0f, 22.5f}, {"gas pedal", 18.0f, 22.5f}, {"S", -9.0f, -2.0f}};
    for (const Case& c : cases) {
        Yard y(R"({"prefab": "driving_controls", "name": "Controls"},)");
        std::string how = c.how;
        engine::Button* pedal = nullptr;
        if (how == "W") y.hold(KeyCode::W);
        else if (how == "S") y.hold(KeyCode::S);
        else (pedal = y.scene().find("Controls/Gas")->get_component<engine::Button>())->press();
        y.seconds(8);
        EXPECT_GT(y.speed(), c.min_speed) << c.how;
        EXPECT_LT(y.speed(), c.max_speed) << c.how;
        EXPECT_NEAR(y.body->node().forward().x, 0.0f, 0.03f) << c.how << " runs straight";
        EXPECT_GT(y.body->node().up().y, 0.99f) << c.how;
        // Null in the two key cases; the pedal was held down through all eight seconds.
        if (pedal) pedal->release(false);
    }
}

TEST(VehicleController, TopSpeedBrakeAndHandBrake) {
    Yard y;
    y.hold(KeyCode::W);
    y.seconds(30);
    EXPECT_GT(y.speed(), 18.0f);
    EXPECT_LT(y.speed(), y.truck->topSpeed + 1.5f) << "the engine stops pulling at top speed";
    y.release(KeyCode::W);
    y.hold(KeyCode::S);
    vec3 from = y.position();
    // Ends as soon as the truck has almost stopped, because S held any longer would drive it
    // backwards and add to the distance. The cap of 1200 frames is 20 s.
    for (int i = 0; i < 1200 && y.speed() > 0.2f; ++i) y.step();
    y.release(KeyCode::S);
    EXPECT_LT(glm::distance(from, y.position()), 60.0f) << "brakes from top speed";
    // The truck is nearly at rest here, so this checks that the hand brake keeps it there under
    // full throttle, not that it can stop it.
    y.hold(KeyCode::Space);
    y.hold(KeyCode::W);
    y.seconds(3);
    EXPECT_LT(std::abs(y.speed()), 1.0f) << "the hand brake holds against the throttle";
}

TEST(VehicleController, SteeringTurnsTheWayAsked) {
    for (KeyCode k : {KeyCode::A, KeyCode::D}) {
        Yard y;
        y.hold(KeyCode::W);
        y.hold(k);
        y.seconds(6);
        // The truck starts out facing +z, with left towards -x, so the sign of x tells which way
        // it turned.
        float x = y.position().x;
        if (k == KeyCode::A) EXPECT_LT(x, -3.0f) << "left";
        else EXPECT_GT(x, 3.0f) << "right";
        EXPECT_GT(y.body->node().up().y, 0.97f) << "no tipping";
    }
}

TEST(VehicleController, EngineKeyStopsAndStartsWithItsSounds) {
    Yard y;
    ASSERT_TRUE(y.truck->engineRunning);
    EXPECT_TRUE(y.engine_sound().state().playing) << "the loop runs from the start";
    y.tap(KeyCode::E);
    y.step();
    EXPECT_FALSE(y.truck->engineRunning);
    EXPECT_FALSE(y.engine_sound().state().playing);
    // The starting loop is not counted as a one-shot, so the rundown is the first; the count is a
    // running total and reaches 2 with the starter.
    EXPECT_EQ(y.engine_sound().state().one_shots_started, 1) << "the rundown";
    y.hold(KeyCode::W);
    y.seconds(3);
    EXPECT_LT(std::abs(y.speed()), 0.3f) << "no drive with the engine off";
    // W is still held from the check above, so the truck pulls away as soon as the engine runs.
    y.tap(KeyCode::E);
    y.step();
    EXPECT_TRUE(y.truck->engineRunning);
    EXPECT_EQ(y.engine_sound().state().clip, "engine_loop");
    EXPECT_EQ(y.engine_sound().state().one_shots_started, 2) << "the starter";
    y.seconds(3);
    EXPECT_GT(y.speed(), 2.0f);
}

TEST(VehicleController, DrivingBurnsMoreFuelThanIdlingAndTheTankStaysInBounds) {
    Yard idle, driving;
    // Read after both constructors, so the fuel burnt while settling is left out of the
    // comparison.
    float idle_start = idle.truck->fuelTank, drive_start = driving.truck->fuelTank;
    driving.hold(KeyCode::W);
    idle.seconds(20);
    driving.seconds(20);
    float idle_burn = idle_start - idle.truck->fuelTank, drive_burn = drive_start - driving.truck->fuelTank;
    EXPECT_GT(idle_burn, 0.0f) << "a running engine burns fuel";
    EXPECT_GT(drive_burn, 5.0f * idle_burn) << "work costs fuel";
    EXPECT_LT(drive_burn, 20.0f) << "a tank lasts minutes of driving";
    // addFuel clamps at both ends, and a negative amount drains the tank to exactly 0, never
    // below.
    idle.truck->addFuel(1000.0f);
    EXPECT_EQ(idle.truck->fuelTank, idle.truck->fuelCapacity);
    idle.truck->addFuel(-1000.0f);
    EXPECT_EQ(idle.truck->fuelTank, 0.0f);
}

TEST(VehicleController, AnEmptyTankStopsTheEngineAndRefuellingLetsItStart) {
    // Half a unit of fuel runs out within the 1800 frames, or 30 s, that the loop allows.
    Yard y("", R"({"fuelTank": 0.5})");
    engine::Log::take();
    y.hold(KeyCode::W);
    for (int i = 0; i < 1800 && y.truck->engineRunning; ++i) y.step();
    EXPECT_FALSE(y.truck->engineRunning) << "stopped within 30 s";
    EXPECT_EQ(y.truck->fuelTank, 0.0f);
    EXPECT_FALSE(y.engine_sound().state().playing);
    y.release(KeyCode::W);
    for (int i = 0; i < 1800 && std::abs(y.speed()) > 0.05f; ++i) y.step();
    // The loop above ends at the first slow frame; five more seconds show that the truck does not
    // start rolling again.
    y.seconds(5);
    EXPECT_LT(std::abs(y.speed()), 0.5f) << "rolls to a stop within 30 s and stays";
    // Starting on an empty tank is refused without an error, so engineRunning is what tells
    // whether it worked.
    y.truck->startEngine();
    EXPECT_FALSE(y.truck->engineRunning) << "an empty tank does not start";
    y.truck->addFuel(25.0f);
    y.truck->startEngine();
    EXPECT_TRUE(y.truck->engineRunning);
    y.hold(KeyCode::W);
    y.seconds(3);
    EXPECT_GT(y.speed(), 2.0f);
}

TEST(VehicleController, FoundOnAncestorsOrFirstInTheScene) {
    Yard y;
    // The wheel sits two levels below the truck, so the search has to climb past WheelColliders; a
    // ground tile has no vehicle above it and gives null.
    engine::SceneObject* wheel = y.scene().find("Truck/WheelColliders/FL");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(VehicleController::on_or_above(*wheel), y.truck);
    EXPECT_EQ(VehicleController::on_or_above(*y.scene().find("Tile0")), nullptr);
    EXPECT_EQ(VehicleController::first_in(y.scene()), y.truck);
}

} // namespace
} // namespace vehicle_test
