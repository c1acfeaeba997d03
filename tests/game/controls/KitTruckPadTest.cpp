// The kit truck's engine on the game pad, in the levels that drive it: Back stops and starts it
// (as E and ENGINE do), the help names Back while the pad is in use, and a panel that has the pad
// keeps it from the truck. Back is then the engine's alone: it holds no camera key, as it does in
// the crane levels.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/Harness.h"
#include "engine/ui/Text.h"
#include "game/keys/KeyController.h"
#include "game/progress/PrefKeys.h"
#include "kits/vehicle/VehicleController.h"

namespace {

using engine::KeyCode;

struct PadLevel {
    int index;         ///< the level's index
    const char* root;  ///< its root object
};

/// The game scene on level `index`, two frames in.
void open_level(testing_support::Harness& h, int index) {
    h.register_game();
    game::progress::keys::TruckLevelID.write(h.engine().prefs(), index);
    ASSERT_TRUE(h.load("oyun")) << h.load_error();
    h.step(2);
}

/// Whether Back, tapped, holds the bindings' camera key (in the frame after, as the pad's keys go).
bool back_holds_the_camera_key(testing_support::Harness& h) {
    const KeyCode camera = h.object("Keys").get_component<game::KeyController>()->cameraCraneA_B;
    h.tap(KeyCode::PadBack);
    h.step();
    return h.input().held(camera);
}

class KitTruckPad : public testing::TestWithParam<PadLevel> {};

TEST_P(KitTruckPad, BackStopsAndStartsTheEngineAndTheHelpNamesIt) {
    const PadLevel& l = GetParam();
    testing_support::Harness h;
    open_level(h, l.index);
    const std::string root = l.root;
    const auto& truck = *h.object(root + "/Truck").get_component<kits::vehicle::VehicleController>();
    ASSERT_TRUE(truck.engineRunning);
    EXPECT_FALSE(back_holds_the_camera_key(h));
    EXPECT_FALSE(truck.engineRunning) << "Back stops the engine";
    h.tap(KeyCode::PadBack);
    h.step();
    EXPECT_TRUE(truck.engineRunning) << "and starts it again";
    h.tap(KeyCode::F1); // the help, then the pad again
    h.tap(KeyCode::PadBack);
    h.step();
    std::string help = h.object(root + "/Info/Help/Body").get_component<engine::Text>()->text;
    std::replace(help.begin(), help.end(), '\n', ' ');
    EXPECT_NE(help.find("Back or ENGINE"), std::string::npos) << help;
    const bool running = truck.engineRunning;
    h.object("HUD/FailPanel").set_active(true); // its buttons take the pad
    h.step(2);
    h.tap(KeyCode::PadBack);
    h.step();
    EXPECT_EQ(truck.engineRunning, running) << "a panel on screen has the pad";
}

TEST(CranePad, BackIsTheCameraButton) {
    testing_support::Harness h;
    open_level(h, 2);
    EXPECT_TRUE(back_holds_the_camera_key(h));
}

INSTANTIATE_TEST_SUITE_P(Levels, KitTruckPad,
                         testing::Values(PadLevel{6, "Level07"}, PadLevel{10, "Level11"}, PadLevel{11, "Level12"}));

} // namespace
