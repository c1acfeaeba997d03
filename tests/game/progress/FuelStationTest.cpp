// The fuel station with the kit's truck: the menu opens in the station, the three purchases at,
// below and above their price, the first three seconds, the out-of-fuel panel and the rewarded
// refuel, and a truck that has driven through and away, still watched.
#include "game/progress/FuelStation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/Harness.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "kits/vehicle/VehicleController.h"

namespace {

using engine::KeyCode;
using game::progress::FuelStation;
using kits::vehicle::VehicleController;

struct Station : testing_support::Harness {
    VehicleController* truck = nullptr;
    FuelStation* station = nullptr;

    /// The truck parked `z` metres from the pumps along the lane beside them; `coins` in the store.
    Station(float z, int coins) {
        register_game();
        engine().prefs().set_int("Coins", coins);
        std::string text = R"({"objects": [
          {"name": "Ground", "collider": {"type": "box", "size": [400, 1, 400], "center": [0, -0.5, 0]}},
          {"prefab": "fuel_station", "name": "Station", "overrides": {".": {"components": {"FuelStation": {
             "fuelmenu": "@UI/FuelMenu", "bakiye": "@UI/NotEnoughMoney", "bitti": "@UI/OutOfFuel"}}}}},
          {"prefab": "fuel_menu", "name": "UI", "overrides": {
             "FuelMenu/Buy25": {"components": {"Button": {"onPress": "@Station:FuelStation.bir"}}},
             "FuelMenu/Buy75": {"components": {"Button": {"onPress": "@Station:FuelStation.iki"}}},
             "FuelMenu/Buy100": {"components": {"Button": {"onPress": "@Station:FuelStation.uc"}}},
             "OutOfFuel/Refuel": {"components": {"Button": {"onPress": "@Station:FuelStation.odulver"}}}}},
          {"prefab": "cargo_truck", "name": "Truck", "position": [3.5, 0.05, )" + std::to_string(z) + "]}]}";
        EXPECT_TRUE(load_text(text)) << load_error();
        truck = scene().find_component<VehicleController>();
        station = scene().find_component<FuelStation>();
        step(3); // the first physics steps report what stands in the station

    }
    void seconds(float s) { step(static_cast<int>(std::lround(s * 60.0f))); }
    bool shown(const char* path) { return scene().find_any(path)->active_self(); }
    int coins() { return engine().prefs().get_int("Coins"); }
    void tap(const char* path) {
        auto* b = scene().find_any(path)->get_component<engine::Button>();
        b->press();
        b->release(true);
        step();
    }
};

TEST(FuelStation, TheMenuOpensInTheStationAndPurchasesChargeAndFuel) {
    struct Case { int coins; const char* button; int left; float fuel_after; bool refused; } cases[] = {
        {150, "UI/FuelMenu/Buy75", 0, 85, false},     // at the price
        {149, "UI/FuelMenu/Buy75", 149, 10, true},    // below it
        {100, "UI/FuelMenu/Buy25", 0, 35, false},
        {500, "UI/FuelMenu/Buy100", 300, 100, false}, // above it; the tank holds 100
    };
    for (const Case& c : cases) {
        Station s(0, c.coins);
        EXPECT_TRUE(s.shown("UI/FuelMenu")) << c.button;
        EXPECT_EQ(s.station->targetVehicle.get(), s.truck) << "the vehicle inside is watched at once";
        s.truck->fuelTank = 10;
        s.truck->stopEngine();
        s.tap(c.button);
        EXPECT_EQ(s.coins(), c.left) << c.button;
        EXPECT_NEAR(s.truck->fuelTank, c.fuel_after, 0.01f) << c.button;
        EXPECT_EQ(s.shown("UI/NotEnoughMoney"), c.refused) << c.button;
        EXPECT_EQ(s.truck->engineRunning, !c.refused) << "a refuel starts the engine";
    }
}

TEST(FuelStation, TheNotEnoughMoneyPanelStaysUntilSomethingLeaves) {
    Station s(0, 50);
    s.tap("UI/FuelMenu/Buy25");
    EXPECT_TRUE(s.shown("UI/NotEnoughMoney"));
    s.seconds(1);
    EXPECT_TRUE(s.shown("UI/NotEnoughMoney"));
    s.hold(KeyCode::W);
    s.seconds(6);
    EXPECT_FALSE(s.shown("UI/NotEnoughMoney"));
    EXPECT_FALSE(s.shown("UI/FuelMenu"));
}

TEST(FuelStation, APurchaseBeforeTheStationWatchesChargesButFuelsNothing) {
    Station s(-60, 200);
    float fuel = s.truck->fuelTank;
    s.station->bir();
    EXPECT_EQ(s.coins(), 100);
    EXPECT_EQ(s.truck->fuelTank, fuel);
    EXPECT_TRUE(s.station->cash->state().playing) << "the till still rings";
}

TEST(FuelStation, AnEmptyWatchedTankShowsTheOutOfFuelPanelAndTheRewardRefuels) {
    Station s(-60, 0);
    s.seconds(3.1f);
    ASSERT_EQ(s.station->targetVehicle.get(), s.truck) << "watched after three seconds";
    EXPECT_EQ(s.station->kamyon.get(), s.truck);
    s.truck->fuelTank = 0.02f;
    s.seconds(2);
    EXPECT_FALSE(s.truck->engineRunning);
    EXPECT_TRUE(s.shown("UI/OutOfFuel"));
    s.tap("UI/OutOfFuel/Refuel");
    EXPECT_FALSE(s.shown("UI/OutOfFuel"));
    EXPECT_NEAR(s.truck->fuelTank, 50.0f, 0.01f);
    EXPECT_TRUE(s.truck->engineRunning);
    EXPECT_EQ(s.coins(), 0) << "free";
    EXPECT_EQ(FuelStation::instance.get(), s.station);
}

// Left behind on the road, a truck that filled up once must still be offered the free refuel.
TEST(FuelStation, AfterDrivingThroughAnEmptyTankStillShowsThePanelAndTheRewardRefuels) {
    Station s(-14, 0);
    s.seconds(3.1f);
    s.hold(KeyCode::W);
    for (int i = 0; i < 900 && s.truck->body->node().position().z < 20; ++i) s.step();
    s.release(KeyCode::W);
    EXPECT_FALSE(s.shown("UI/FuelMenu")) << "it left the station";
    EXPECT_EQ(s.station->targetVehicle.get(), s.truck) << "and is still watched";
    s.truck->fuelTank = 0.02f;
    s.seconds(2);
    EXPECT_TRUE(s.shown("UI/OutOfFuel"));
    s.tap("UI/OutOfFuel/Refuel");
    EXPECT_NEAR(s.truck->fuelTank, 50.0f, 0.01f);
    EXPECT_TRUE(s.truck->engineRunning);
    EXPECT_FALSE(s.shown("UI/OutOfFuel"));
}

// The panel says the tank is empty; once fuel is bought it is not, and the panel goes.
TEST(FuelStation, BuyingFuelPutsTheOutOfFuelPanelAway) {
    Station s(0, 100);
    s.seconds(3.1f);
    s.truck->fuelTank = 0.02f;
    s.seconds(2);
    ASSERT_TRUE(s.shown("UI/OutOfFuel"));
    s.tap("UI/FuelMenu/Buy25");
    s.step();
    EXPECT_NEAR(s.truck->fuelTank, 25.0f, 0.1f);
    EXPECT_FALSE(s.shown("UI/OutOfFuel"));
}

} // namespace
