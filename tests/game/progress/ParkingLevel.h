#pragma once
// A parking level to play in tests (parking_level.json): a kinematic "Player" box the test
// drives in and out of a parking area of six triggers, four crates held above it that fall on it
// as collisions, the level manager with its panels, the money read-out and the elapsed time.
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "ProgressRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "game/progress/ParkingManager.h"
#include "game/progress/MoneyText.h"
#include "game/progress/PrefKeys.h"

namespace progress_test {

namespace keys = game::progress::keys;

struct LevelStart {
    int level = 0;       ///< "TruckLevelID"
    int unlocked = 1;    ///< "TruckLevelNum"
    int coins = 100;     ///< "Coins"
    std::function<void(nlohmann::json& manager)> tweak = {}; ///< changes the manager's fields
};

struct ParkingLevel : ProgressRig {
    explicit ParkingLevel(const LevelStart& start = {}) {
        keys::TruckLevelID.write(prefs(), start.level);
        keys::TruckLevelNum.write(prefs(), start.unlocked);
        keys::Coins.write(prefs(), start.coins);
        std::ifstream in(std::string(BOOMYARD_SOURCE_DIR) + "/tests/game/progress/parking_level.json");
        nlohmann::json doc = nlohmann::json::parse(in);
        for (auto& o : doc["objects"])
            if (o["name"] == "Manager" && start.tweak) start.tweak(o["components"][0]);
        EXPECT_TRUE(h.load_text(doc.dump())) << h.load_error();
        h.step();
    }
    game::progress::ParkingManager& manager() { return get<game::progress::ParkingManager>("Manager"); }
    engine::RigidBody& player() { return get<engine::RigidBody>("Player"); }
    void move_player(engine::vec3 to) {
        object("Player").node().set_position(to);
        h.step(3); // a physics step for the triggers to see it
    }
    void park() { move_player({20, 0.5f, 0}); }
    void leave() { move_player({0, 0.5f, 0}); }
    /// Lets `n` crates fall on the player, one after the other.
    void collide(int n) {
        for (int i = 0; i < n; ++i) {
            object("Obstacles/Crate" + std::to_string(i)).set_active(true);
            h.step(45);
        }
    }
    void seconds(float s) { h.step(static_cast<int>(s * 60.0f + 0.5f)); }
    int one_shots_or_plays(const std::string& path) {
        auto st = get<engine::AudioSource>(path).state();
        return st.one_shots_started + (st.playing ? 1 : 0);
    }
};

} // namespace progress_test
