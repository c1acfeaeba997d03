/*
 * Checks that a marker component in a scene decides how its vehicles drive. The first test puts
 * each marker beside the kit's truck and reads the preset number it ends up with. The other loads
 * the game's own vehicles alone and then in the free-roam yard, and compares grip, traction and
 * steering as ratios.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuRig.h"
#include "game/vehicles/CarControllerCrane.h"
#include "game/vehicles/CarControllerTruck.h"
#include "kits/vehicle/VehicleController.h"

namespace {

TEST(PresetScene, SerbestAndDriftChooseTheirPresetAndParketLeavesTheVehicles) {
    // The truck starts on preset 1, so 0 and 2 prove a change, and 1 proves that parket left it
    // alone.
    struct Case { const char* marker; int preset; } cases[] = {{"serbest", 0}, {"drift", 2}, {"parket", 1}};
    for (const Case& c : cases) {
        menu_rig::Rig r;
        ASSERT_TRUE(r.h.load_text(std::string(R"({"name": "lot", "objects": [
            {"prefab": "cargo_truck", "name": "Truck", "overrides": {".": {"components": {"VehicleController": {"drivingPreset": 1}}}}},
            {"name": "Marker", "components": [{"type": ")") + c.marker + R"("}]}]})"))
            << r.h.load_error();
        r.h.step(2);
        EXPECT_EQ(r.h.scene().find_component<kits::vehicle::VehicleController>()->drivingPreset, c.preset) << c.marker;
    }
}

struct Feel {
    float frontGrip, rearGrip, traction, steer;
};

// Text starting with a brace is loaded as scene JSON, anything else as the name of a content
// scene. The numbers are returned by value because the rig and its wheels are gone when the
// function ends.
template <class Controller> Feel feel(const char* scene_json_or_name) {
    menu_rig::Rig r;
    bool named = scene_json_or_name[0] != '{';
    EXPECT_TRUE(named ? r.h.load(scene_json_or_name) : r.h.load_text(scene_json_or_name)) << r.h.load_error();
    r.h.step(2);
    auto* car = r.h.scene().find_component<Controller>();
    // The first wheel of each axle stands for the whole axle.
    const engine::WheelCollider* front = car->WColForward[0].get();
    const engine::WheelCollider* rear = car->WColBack[0].get();
    return {front->sideways_friction.stiffness, rear->sideways_friction.stiffness, rear->forward_friction.stiffness, car->maxSteer};
}

// The free-roam yard drives loose: the truck's and the carrier's tyres and steering take preset 2
// over what their prefabs set.
template <class Controller> void expect_loose(const char* prefab) {
    SCOPED_TRACE(prefab);
    // The prefab alone in a scene gives the baseline. The temporary string lives until the call
    // returns, so passing its c_str is fine.
    const Feel road = feel<Controller>((std::string(R"({"objects": [{"prefab": ")") + prefab + R"("}]})").c_str());
    const Feel yard = feel<Controller>("drive_yard");
    // A front stiffness of 1.0 on the road must read 0.6 in the yard, and a steering limit of 30
    // must read 34.5.
    EXPECT_FLOAT_EQ(yard.frontGrip, road.frontGrip * 0.6f);
    EXPECT_FLOAT_EQ(yard.rearGrip, road.rearGrip * 0.35f);
    EXPECT_FLOAT_EQ(yard.traction, road.traction * 0.7f);
    EXPECT_FLOAT_EQ(yard.steer, road.steer * 1.15f);
}

TEST(PresetScene, TheDriveYardDrivesItsTruckAndCarrierLoose) {
    expect_loose<game::vehicles::CarControllerTruck>("truck");
    expect_loose<game::vehicles::CarControllerCrane>("crane_carrier");
}

} // namespace
