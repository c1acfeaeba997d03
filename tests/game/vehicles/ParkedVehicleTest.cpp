// Vehicles parked in the crane yard with their engines off: the controllers are disabled and never
// start, so whatever holds the vehicles still must come from the prefabs and the scene alone.
#include <gtest/gtest.h>

#include <string>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "game/vehicles/CarControllerCrane.h"
#include "game/vehicles/CarControllerTruck.h"
#include "game/modes/ONOFFTruckCrane.h"

namespace {

using engine::vec3;

constexpr float kParkedDrift = 0.03f; ///< the most a parked vehicle may move in three seconds (m)

struct ParkedYard {
    testing_support::Harness h;
    ParkedYard() {
        h.register_game();
        EXPECT_TRUE(h.load("crane_yard")) << h.load_error();
    }
    engine::SceneObject& object(const std::string& path) {
        engine::SceneObject* o = h.scene().find_any(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
};

TEST(ParkedVehicle, TruckAndCarrierStandStillWithBothEnginesOff) {
    ParkedYard y;
    y.h.step(); // settle onto the suspension before measuring
    struct Parked {
        const char* path;
        vec3 start;
    } vehicles[] = {{"Truck", {}}, {"Carrier", {}}};
    for (Parked& v : vehicles) v.start = y.object(v.path).node().position();
    y.h.step(180);
    EXPECT_FALSE(y.object("Truck").get_component<game::vehicles::CarControllerTruck>()->enabled());
    EXPECT_FALSE(y.object("Carrier").get_component<game::vehicles::CarControllerCrane>()->enabled());
    for (const Parked& v : vehicles) {
        vec3 moved = y.object(v.path).node().position() - v.start;
        EXPECT_LT(glm::length(vec3(moved.x, 0.0f, moved.z)), kParkedDrift) << v.path;
        EXPECT_LT(glm::length(y.object(v.path).get_component<engine::RigidBody>()->velocity()), 0.02f) << v.path;
    }
}

TEST(ParkedVehicle, TheBodiesCentreOfMassSitsOnTheComMarkerBeforeAnyControllerStarts) {
    ParkedYard y;
    y.h.step();
    for (const char* vehicle : {"Truck", "Carrier"}) {
        vec3 com = y.object(vehicle).get_component<engine::RigidBody>()->center_of_mass();
        EXPECT_EQ(com, y.object(std::string(vehicle) + "/COM").node().local_position()) << vehicle;
    }
}

TEST(ParkedVehicle, AnEngineStoppedUnderThrottleStopsDriving) {
    // The engine button pressed again with W held: the controller is switched off mid-drive.
    using Board = game::modes::ONOFFTruckCrane;
    struct Case { const char* vehicle; void (Board::*button)(); };
    const Case cases[] = {{"Truck", &Board::StartTruck}, {"Carrier", &Board::StartCrane}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vehicle);
        ParkedYard y;
        auto& board = *y.object("Switchboard").get_component<Board>();
        (board.*c.button)();
        y.h.step(40);
        y.h.hold(engine::KeyCode::W);
        y.h.step(60);
        auto* body = y.object(c.vehicle).get_component<engine::RigidBody>();
        ASSERT_GT(glm::length(body->velocity()), 1.0f);
        (board.*c.button)();
        y.h.step(600);
        EXPECT_LT(glm::length(body->velocity()), 0.05f);
    }
}

} // namespace
