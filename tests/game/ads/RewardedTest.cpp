/*
 * Follows a rewarded video from the button that opens it to the fuel it pays out. One test runs a
 * table of cases over watching time, way of closing and whether a station exists; the other
 * reloads the scene repeatedly to see that old reward handlers do not pile up. Results are read
 * from the truck's fuel, the log and the video's own counters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AdRig.h"
#include "kits/vehicle/VehicleController.h"

namespace {

// The advert's button and overlay; `station` adds the fuel station and the kit truck it watches
// (from three seconds after start), with 20 of 100 fuel and its engine off.
std::string scene(bool station) {
    std::string text = R"({"name": "station", "objects": [
  {"name": "Ads", "components": [{"type": "odullu"}]},
  {"name": "Watch", "position": [200, 100, 0], "prefab": "ui_button",
   "overrides": {".": {"components": {"Button": {"onClick": "@Ads:odullu.ac"}}}}},)";
    // The text before this and the station's piece both end in a comma, so the ground and overlay
    // can follow with or without the station.
    if (station)
        text += R"(
  {"name": "Station", "prefab": "fuel_station", "position": [0, 0, 40]},
  {"name": "Truck", "prefab": "cargo_truck",
   "overrides": {".": {"components": {"VehicleController": {"fuelTank": 20, "engineRunning": false}}}}},)";
    return text + R"(
  {"name": "Ground", "collider": {"type": "box", "size": [200, 1, 200], "center": [0, -0.5, 0]}},
  {"name": "Overlay", "prefab": "ad_overlay"}]})";
}

// Needs a scene built with the station, since the truck comes with it and the lookup is not
// checked.
float fuel(ad_rig::Rig& r) {
    return r.h.scene().find("Truck")->get_component<kits::vehicle::VehicleController>()->fuelTank;
}

// Counts exact matches of the line logged when a reward finds no station to refuel at.
int unpaid(const std::vector<std::string>& lines) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), "rewarded refuel: no fuel station"));
}

TEST(odullu, WatchedThroughRefuelsAtTheStationClosedEarlyDoesNotAndBothLoadTheNext) {
    // Fuel after the advert: the same 20 when closed early, 20 + 50 when watched to the end;
    // with no station in the scene the reward is logged as unpaid. The clip closes with its
    // button or with the pad's B.
    struct Case { bool station; float watched; float fuel_min, fuel_max; int unpaid; bool pad; } cases[] = {
        {true, 2.0f, 19.0f, 20.0f, 0, false}, {true, 5.5f, 69.0f, 70.0f, 0, false}, {false, 5.5f, 0.0f, 0.0f, 1, false},
        {true, 2.0f, 19.0f, 20.0f, 0, true}, {true, 5.5f, 69.0f, 70.0f, 0, true}};
    for (const Case& c : cases) {
        ad_rig::Rig r;
        ASSERT_TRUE(r.h.load_text(scene(c.station))) << r.h.load_error();
        r.run(2);
        kits::ads::RewardedVideo& video = r.sdk().rewarded();
        EXPECT_EQ(video.unit(), "boomyard-house-rewarded");
        ASSERT_TRUE(video.is_loaded());
        // Drops what was logged while loading, so the lines taken after closing belong to this
        // showing.
        engine::Log::take();
        ASSERT_TRUE(r.tap("Watch"));
        EXPECT_TRUE(r.on_screen("Overlay/Rewarded"));
        r.run(c.watched);
        if (c.pad) {
            // The pad path taps no object on screen; the steps after it let the press take effect
            // before the results are read.
            r.h.tap(engine::KeyCode::PadB);
            r.h.step(2);
        } else {
            ASSERT_TRUE(r.tap("Overlay/Rewarded/Close"));
        }
        // Taking the log empties it, so the lines are kept here for the two checks below.
        const auto lines = engine::Log::take();
        if (c.station) {
            // The upper bounds are the exact sums, 20 and 20 + 50 = 70, with one unit of slack
            // below.
            EXPECT_GE(fuel(r), c.fuel_min) << c.watched;
            EXPECT_LE(fuel(r), c.fuel_max) << c.watched;
            // The truck starts with its engine off. The limit of 5 only separates the two watching
            // times in the table, 2 and 5.5 seconds.
            EXPECT_EQ(r.h.scene().find("Truck")->get_component<kits::vehicle::VehicleController>()->engineRunning,
                      c.watched > 5.0f) << "a refuel starts the engine";
        }
        EXPECT_EQ(unpaid(lines), c.unpaid) << c.watched;
        // This line is expected in every case, whether or not a reward was earned.
        EXPECT_NE(std::find(lines.begin(), lines.end(), "sistem geldi"), lines.end());
        EXPECT_FALSE(r.on_screen("Overlay/Rewarded"));
        // One request from the start and one after the showing make two.
        EXPECT_EQ(video.load_state().requests(), 2) << "the next video loads after every showing";
    }
}

TEST(odullu, TenReloadsLeaveOneSetOfLiveHandlers) {
    ad_rig::Rig r;
    ASSERT_TRUE(r.h.load_text(scene(true))) << r.h.load_error();
    // With the first load this makes eleven scenes, each with its own odullu component. The step
    // lets each scene run a frame before it is replaced.
    for (int i = 0; i < 10; ++i) {
        r.h.step();
        ASSERT_TRUE(r.h.load_text(scene(true))) << r.h.load_error();
    }
    r.h.step();
    kits::ads::RewardedVideo& video = r.sdk().rewarded();
    // Handlers of the ten replaced scenes must no longer count; any left over could pay the same
    // reward again.
    EXPECT_EQ(video.closed.live_handlers(), 1);
    EXPECT_EQ(video.rewarded.live_handlers(), 1);
    r.run(2);
    engine::Log::take();
    ASSERT_TRUE(r.tap("Watch"));
    r.run(5.5f);
    ASSERT_TRUE(r.tap("Overlay/Rewarded/Close"));
    EXPECT_NEAR(fuel(r), 70.0f, 1.0f) << "one refuel, not eleven";
}

} // namespace
