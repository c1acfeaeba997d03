/*
 * Plays through the garage and the shop by tapping their buttons, then loads driving scenes to see
 * that the purchases take effect there. Preferences carry the state: coins, bought trucks, the
 * chosen truck and its colour stay in the rig's store while scenes are replaced. That is why a
 * test that buys and then drives keeps one rig, while the table tests build a new one for each
 * case.
 */
#include <gtest/gtest.h>

#include "MenuRig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "kits/driving/TruckColorLoader.h"
#include "game/vehicles/CarControllerTruck.h"
#include "kits/vehicle/VehicleController.h"

namespace {

// Uses find_any, the lookup that the rig's text reader uses too, while the on-screen check goes
// through find. The path must lead to a truck with a Body/Cab that has a renderer, because both
// results are used unchecked.
engine::Color cab_colour(menu_rig::Rig& r, const std::string& truck) {
    return r.h.scene().find_any(truck + "/Body/Cab")->get_component<engine::MeshRenderer>()->material().color;
}

// Compared with ==, so the channels are written as bytes over 255 and not as rounded decimals:
// 0x2e is 46, or about 0.18.
constexpr engine::Color kGreen{0x2e / 255.0f, 0x7d / 255.0f, 0x4f / 255.0f, 1.0f}; // colour 3 of the palette

TEST(Garage, BuyingSelectingAndPaintingATruckShowsInALevel) {
    menu_rig::Rig r;
    r.prefs().set_int("Coins", 1200);
    ASSERT_TRUE(r.open("Garage")) << r.h.load_error();
    EXPECT_FALSE(r.on_screen("MenuCam")) << "the menu camera steps aside in the garage";
    EXPECT_EQ(r.text("UI/Balance/Amount"), "1,200 $");
    ASSERT_TRUE(r.tap("UI/Next"));
    EXPECT_EQ(r.text("UI/Name"), "City Hauler");
    // The pointer is kept across the purchase to show that the same button becomes usable without
    // a reload. It belongs to this scene and must not be used after the next open.
    auto* select = r.h.scene().find("UI/Groups/G1/Select")->get_component<engine::Button>();
    EXPECT_FALSE(select->interactable) << "not bought yet";
    EXPECT_TRUE(r.on_screen("UI/Groups/G1/Lock"));
    ASSERT_TRUE(r.tap("UI/Groups/G1/Buy"));
    // The second truck costs 1000, so 1200 coins leave 200, and its ownership flag becomes 1.
    EXPECT_EQ(r.prefs().get_int("Coins"), 200);
    EXPECT_EQ(r.prefs().get_int("ikix"), 1);
    EXPECT_EQ(r.text("UI/Balance/Amount"), "200 $");
    EXPECT_TRUE(select->interactable);
    EXPECT_FALSE(r.on_screen("UI/Groups/G1/Lock"));
    EXPECT_FALSE(r.on_screen("UI/Groups/G1/Buy"));
    ASSERT_TRUE(r.tap("UI/Groups/G1/Select"));
    EXPECT_EQ(r.prefs().get_int("TruckID"), 1);
    EXPECT_EQ(r.text("UI/Chosen"), "Your truck");
    ASSERT_TRUE(r.tap("UI/Paint/C3"));
    EXPECT_EQ(r.prefs().get_int("TruckColor1"), 3);
    // Gives the turntable truck a frame to take up the colour just stored.
    r.h.step();
    EXPECT_EQ(cab_colour(r, "Turntable/T1"), kGreen) << "the truck on the turntable follows at once";

    // The same rig loads the level, so TruckID 1 and TruckColor1 3 are still in the store for it
    // to read.
    ASSERT_TRUE(r.open("drive_yard")) << r.h.load_error();
    r.h.step();
    bool painted = false;
    // One loader whose first paint material is green is enough; the others may differ.
    for (auto* loader : r.h.scene().find_components<kits::driving::TruckColorLoader>())
        painted = painted || loader->paint.front()->color == kGreen;
    EXPECT_TRUE(painted) << "the level's truck wears the chosen truck's colour";
}

// The third truck costs 3000: the price itself buys it, one less buys nothing.
TEST(Garage, APurchaseNeedsThePrice) {
    struct Case { int coins, left, bought; } cases[] = {{3000, 0, 1}, {2999, 2999, 0}, {5000, 2000, 1}};
    for (const Case& c : cases) {
        menu_rig::Rig r;
        r.prefs().set_int("Coins", c.coins);
        ASSERT_TRUE(r.open("Garage")) << r.h.load_error();
        // Two steps from the first truck reach the third, whose group is G2 because groups count
        // from zero.
        ASSERT_TRUE(r.tap("UI/Next"));
        ASSERT_TRUE(r.tap("UI/Next"));
        // The tap itself succeeds even when the money is short; the refusal shows in the coins,
        // the flag and the lock.
        ASSERT_TRUE(r.tap("UI/Groups/G2/Buy"));
        EXPECT_EQ(r.prefs().get_int("Coins"), c.left) << c.coins;
        EXPECT_EQ(r.prefs().get_int("ucx"), c.bought) << c.coins;
        EXPECT_EQ(r.on_screen("UI/Groups/G2/Lock"), c.bought == 0) << c.coins;
    }
}

TEST(Garage, ButtonsLeadToTheShopAndTheMenu) {
    struct Case { const char* scene; const char* button; const char* to; bool loading; } cases[] = {
        {"giris", "UI/Garage", "Garage", true}, {"Garage", "UI/Shop", "Shop", true},
        {"Garage", "UI/Back", "giris", false}, {"Shop", "UI/Back", "Garage", false}};
    for (const Case& c : cases) {
        menu_rig::Rig r;
        ASSERT_TRUE(r.open(c.scene)) << r.h.load_error();
        ASSERT_TRUE(r.tap(c.button)) << c.button;
        // Going forward shows the loading screen, while the Back buttons request their scene
        // without it.
        EXPECT_EQ(r.on_screen("UI/Loading"), c.loading) << c.button;
        EXPECT_EQ(r.h.engine().pending_load(), std::string(c.to)) << c.button;
    }
}

// Upgrades go level by level at rising prices, from the one balance; a level short of money or
// past the last is refused, and what was bought is felt by the level's vehicle.
TEST(Shop, UpgradesArePaidFromTheBalanceAndFeltInDriving) {
    // 1500 less 400 leaves 1100, and less 900 leaves 200. The third level costs 1600, so that tap
    // must leave both the balance and the level as they are.
    menu_rig::Rig r;
    r.prefs().set_int("Coins", 1500);
    ASSERT_TRUE(r.open("Shop")) << r.h.load_error();
    EXPECT_EQ(r.text("UI/Engine/Level"), "Level 0 / 3");
    EXPECT_EQ(r.text("UI/Engine/Buy/Label"), "400 $");
    ASSERT_TRUE(r.tap("UI/Engine/Buy"));
    EXPECT_EQ(r.prefs().get_int("Coins"), 1100);
    EXPECT_EQ(r.text("UI/Balance/Amount"), "1,100 $");
    EXPECT_EQ(r.text("UI/Engine/Level"), "Level 1 / 3");
    EXPECT_EQ(r.text("UI/Engine/Buy/Label"), "900 $");
    ASSERT_TRUE(r.tap("UI/Engine/Buy"));
    ASSERT_TRUE(r.tap("UI/Engine/Buy")) << "1600 needed, 200 held";
    EXPECT_EQ(r.prefs().get_int("Coins"), 200);
    EXPECT_EQ(r.text("UI/Engine/Level"), "Level 2 / 3");
    EXPECT_EQ(r.text("UI/Brakes/Level"), "Level 0 / 3") << "each part on its own";

    // The kit's cargo truck and the game's own truck, as two engine levels leave them.
    auto torques = [&r] {
        // EXPECT is used because the ASSERT macros return without a value, which a lambda
        // returning a pair does not allow.
        EXPECT_TRUE(r.open("cargo_yard")) << r.h.load_error();
        r.h.step();
        auto* kit = r.h.scene().find_component<kits::vehicle::VehicleController>();
        const float kit_torque = kit ? kit->motorTorque : 0.0f;
        EXPECT_TRUE(r.open("drive_yard")) << r.h.load_error();
        r.h.step();
        auto* own = r.h.scene().find_component<game::vehicles::CarControllerTruck>();
        return std::pair{kit_torque, own ? own->maxAccel : 0.0f};
    };
    const auto tuned = torques();
    // The upgraded figures must be taken first, since this wipes the bought levels to get the
    // plain ones.
    r.prefs().delete_all();
    const auto plain = torques();
    // Two engine levels multiply the torque by 1.3, so a plain 1000 would become 1300.
    EXPECT_NEAR(tuned.first, plain.first * 1.3f, 1.0f) << "the kit's vehicle";
    EXPECT_NEAR(tuned.second, plain.second * 1.3f, 0.01f) << "the game's truck";
    // A level without the truck would report 0 both times, and 0 equals 0 * 1.3, so the ratio
    // alone would not notice it.
    EXPECT_GT(plain.second, 0.0f);
}

} // namespace
