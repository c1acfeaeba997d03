// The player's keys file as an older game left it: a field that now shares an action's key
// follows the action's saved key on the first start after the update, and a key the player gave
// that field later stays theirs.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "common/Harness.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/GameConfig.h"
#include "engine/scene/ContentDir.h"
#include "engine/ui/Text.h"
#include "game/controls/PlayerKeys.h"
#include "game/progress/PrefKeys.h"
#include "kits/vehicle/VehicleController.h"

namespace {

using engine::KeyCode;

struct SavedKeys {
    const char* entries;   ///< the file's entries, as the game that wrote it laid them out
    KeyCode kitHandBrake;  ///< the level's kit truck brakes on it
    const char* helpNames; ///< and the level's help names it
    const char* stored;    ///< the kit key in the file afterwards ("" for none)
};

class OldKeysFile : public testing::TestWithParam<SavedKeys> {};

TEST_P(OldKeysFile, TheKitTruckBrakesOnTheKeyTheHelpNames) {
    const SavedKeys& c = GetParam();
    testing_support::Harness h;
    h.register_game();
    const auto file = h.temp_dir() / "controls.json";
    std::ofstream(file) << R"({"entries": {)" << c.entries << R"(}, "format": 1})";
    game::controls::open_player_keys(h.engine(), file, engine::read_config_file(engine::default_content_dir() / "config.json"));
    game::progress::keys::TruckLevelID.write(h.engine().prefs(), 6);
    ASSERT_TRUE(h.load("oyun")) << h.load_error();
    h.step(2);
    EXPECT_EQ(h.object("Level07/Truck").get_component<kits::vehicle::VehicleController>()->handBrakeKey, c.kitHandBrake);
    h.tap(KeyCode::F1); // the help
    h.step();
    std::string help = h.object("Level07/Info/Help/Body").get_component<engine::Text>()->text;
    std::replace(help.begin(), help.end(), '\n', ' ');
    EXPECT_NE(help.find(std::string(c.helpNames) + " or HAND BRAKE"), std::string::npos) << help;
    EXPECT_EQ(engine::Prefs::open_file(file).get_string("VehicleController.handBrakeKey"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerKeys, OldKeysFile,
    testing::Values(
        // Rebound before the kit truck shared the hand brake: it follows, and the file keeps it.
        SavedKeys{R"("KeyController.handBrake": {"text": "P"}, "KeyController.beepSound": {"text": "Q"})", KeyCode::P,
                  "P", "P"},
        // Nothing rebound: the scenes' own keys, and nothing is written.
        SavedKeys{"", KeyCode::Space, "Space", ""},
        // The kit key has a key of its own in the file: it stays.
        SavedKeys{R"("KeyController.handBrake": {"text": "P"}, "VehicleController.handBrakeKey": {"text": "Q"})",
                  KeyCode::Q, "P", "Q"}));

} // namespace
