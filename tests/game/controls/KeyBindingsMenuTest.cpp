// Settings > Controls as a player uses it: the catalogue's first page with the scenes' keys, a
// row chosen and a new key pressed (kept in the controls file and taken by the next scene), Esc
// keeping the old key, a clash shown in red, the defaults back with one button; and the
// catalogue agreeing with the keys the scenes bind.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/KeyRebinds.h"
#include "engine/scene/ContentDir.h"
#include "engine/scene/JsonText.h"
#include "game/controls/KeyBindingsMenu.h"
#include "game/keys/KeyController.h"
#include "game/machines/MovePos.h"
#include "game/machines/moveposyeni.h"
#include "game/progress/PrefKeys.h"
#include "kits/vehicle/VehicleController.h"

namespace {

using engine::KeyCode;
using game::controls::KeyBindingsMenu;

constexpr const char* kMenuScene = R"({"objects": [{"prefab": "controls_menu"}]})";

struct ControlsPage : testing_support::Harness {
    ControlsPage() {
        register_game();
        engine().set_controls(std::make_unique<engine::Prefs>(engine::Prefs::open_file(file())));
        EXPECT_TRUE(load_text(kMenuScene)) << load_error();
        step();
    }
    std::filesystem::path file() const { return temp_dir() / "controls.json"; }
    KeyBindingsMenu& menu() { return *scene().find_components<KeyBindingsMenu>().front(); }
    std::string label(int row) { return menu().labels[row]->text; }
    std::string key(int row) { return menu().keys[row]->text; }
    bool red(int row) { return menu().keys[row]->color.g < 100; }
    std::string hint() { return menu().hint->text; }
    /// Turns the pages to the row of `label`; -1 when no page has it.
    int find_row(const std::string& label) {
        for (std::size_t page = 0; page < 40; ++page, menu().nextPage())
            for (int row = 0; row < static_cast<int>(menu().labels.size()); ++row)
                if (this->label(row) == label) return row;
        return -1;
    }
    void rebind(int row, KeyCode k) {
        menu().choose(row);
        step();
        tap(k);
        step();
    }
};

TEST(KeyBindingsMenu, ShowsTheFirstPageWithTheScenesKeys) {
    ControlsPage p;
    EXPECT_EQ(p.menu().title->text.rfind("Driving  (1/", 0), 0u) << p.menu().title->text;
    EXPECT_EQ(p.label(0), "Hand brake");
    EXPECT_EQ(p.key(0), "Space");
    EXPECT_FALSE(p.red(0));
}

TEST(KeyBindingsMenu, ANewKeyIsKeptInTheControlsFileAndTakenByTheNextScene) {
    ControlsPage p;
    p.rebind(0, KeyCode::P);
    EXPECT_EQ(p.key(0), "P");
    EXPECT_EQ(engine::Prefs::open_file(p.file()).get_string("KeyController.handBrake"), "P");
    ASSERT_TRUE(p.load_text(R"({"objects": [{"name": "Keys", "components": [{"type": "KeyController", "handBrake": "Space"}]}]})"));
    EXPECT_EQ(p.scene().find_components<game::KeyController>().front()->handBrake, KeyCode::P);
}

TEST(KeyBindingsMenu, EscKeepsTheOldKeyAndAClashIsRedUntilTheDefaultsComeBack) {
    ControlsPage p;
    p.rebind(1, KeyCode::Escape);
    EXPECT_EQ(p.key(1), "B");
    p.rebind(1, KeyCode::Space); // the horn on the hand brake's key
    EXPECT_TRUE(p.red(0));
    EXPECT_TRUE(p.red(1));
    EXPECT_EQ(p.hint(), "Space is also Hand brake: change one of them.");
    p.menu().resetAll();
    EXPECT_EQ(p.key(1), "B");
    EXPECT_FALSE(p.red(1));
    EXPECT_TRUE(engine::Prefs::open_file(p.file()).entries().empty());
}

TEST(KeyBindingsMenu, NoPageOfTheDefaultsHasAClash) {
    ControlsPage p;
    const std::string first = p.menu().title->text;
    do {
        for (int row = 0; row < static_cast<int>(p.menu().keys.size()); ++row) EXPECT_FALSE(p.red(row)) << p.menu().title->text << " " << p.label(row);
        p.menu().nextPage();
    } while (p.menu().title->text != first);
}

// An action whose key other fields share (the telescopic arm's two sections) moves them all.
TEST(KeyBindingsMenu, AKeySharedByTwoFieldsMovesBoth) {
    ControlsPage p;
    p.rebind(p.find_row("Arm sections out"), KeyCode::P);
    ASSERT_TRUE(p.load_text(R"({"objects": [{"name": "Arm", "components": [
        {"type": "MovePos", "target": "@Arm", "KeyFOR": "R"}, {"type": "moveposyeni", "target": "@Arm", "KeyFOR": "R"}]}]})")) << p.load_error();
    EXPECT_EQ(p.object("Arm").get_component<game::machines::MovePos>()->KeyFOR, KeyCode::P);
    EXPECT_EQ(p.object("Arm").get_component<game::machines::moveposyeni>()->KeyFOR, KeyCode::P);
}

// The kit truck of the long drives takes its hand brake and engine keys from the page: the truck
// reads them, its HAND BRAKE and ENGINE buttons press them and the level's help names them.
TEST(KeyBindingsMenu, TheKitTrucksHandBrakeAndEngineKeysFollowThePage) {
    ControlsPage p;
    p.rebind(p.find_row("Hand brake"), KeyCode::P);
    p.rebind(p.find_row("Engine on / off"), KeyCode::Q);
    game::progress::keys::TruckLevelID.write(p.engine().prefs(), 6);
    ASSERT_TRUE(p.load("oyun")) << p.load_error();
    p.step(2);
    const auto& truck = *p.object("Level07/Truck").get_component<kits::vehicle::VehicleController>();
    EXPECT_EQ(truck.handBrakeKey, KeyCode::P);
    EXPECT_EQ(truck.engineKey, KeyCode::Q);
    p.pointer_down("Level07/Controls/HandBrake");
    p.step(2);
    EXPECT_TRUE(p.input().held(KeyCode::P)) << "HAND BRAKE holds the player's key";
    p.pointer_up("Level07/Controls/HandBrake");
    ASSERT_TRUE(truck.engineRunning);
    p.click("Level07/Controls/Engine");
    p.step();
    EXPECT_FALSE(truck.engineRunning) << "ENGINE presses the player's key";
    p.tap(KeyCode::F1);
    p.step();
    std::string help = p.object("Level07/Info/Help/Body").get_component<engine::Text>()->text;
    std::replace(help.begin(), help.end(), '\n', ' ');
    EXPECT_NE(help.find("P or HAND BRAKE"), std::string::npos) << help;
    EXPECT_NE(help.find("Q or ENGINE"), std::string::npos) << help;
}

// Every key that a content scene or prefab sets on a field of the catalogue is its default there,
// and so is every field that shares it.
TEST(KeyBindingsMenu, TheCatalogueDefaultsAreTheKeysTheScenesBind) {
    nlohmann::json config, scene;
    std::string error;
    const auto content = engine::default_content_dir();
    ASSERT_TRUE(engine::read_json_file(content / "config.json", config, error)) << error;
    std::map<std::string, std::string> defaults;
    for (const auto& group : config["controls"]["groups"])
        for (const auto& a : group["actions"]) {
            defaults[a["action"]] = a["default"];
            for (const auto& field : a.value("also", nlohmann::json::array())) defaults[field] = a["default"];
        }
    for (const char* folder : {"scenes", "prefabs"})
        for (const auto& entry : std::filesystem::directory_iterator(content / folder)) {
            ASSERT_TRUE(engine::read_json_file(entry.path(), scene, error)) << error;
            std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& j) {
                if (j.is_object() && j.contains("type") && j["type"].is_string())
                    for (const auto& [field, value] : j.items()) {
                        const std::string key = j["type"].get<std::string>() + "." + field;
                        if (defaults.count(key)) {
                            EXPECT_EQ(value, defaults[key]) << entry.path() << " " << key;
                        }
                    }
                if (j.is_structured())
                    for (const auto& child : j) visit(child);
            };
            visit(scene);
        }
}

} // namespace
