#pragma once
// The buttons of the finish and fail panels: next level (with the completion bonus), back ten
// levels, retry, menu, graphics quality, help overlay, quit.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"

namespace engine {
class Text;
}

namespace game::progress {

class ParkingManager;

class Success : public engine::Component {
public:
    static constexpr int kBackLevels = 10; ///< levels Continueson goes back

    engine::Weak<engine::Text> LoadingTXT;   ///< shows "Loading..." on Retry
    engine::Weak<ParkingManager> manager;    ///< the scene's level manager, found at start
    std::string garageName = "Garage";       ///< kept for the scenes

    void start() override;

    /// Shows the level's help overlay when hidden, hides it when shown.
    void ActiveHelper();
    /// Next level: "TruckLevelID" and "TruckLevelNum" + 1, the completion bonus, reload; after
    /// the last level the menu instead.
    void Continue();
    /// Ten levels back (never below the first), reload; no bonus.
    void Continueson();
    /// The menu scene.
    void giris();
    /// Graphics quality high, medium, low.
    void highs();
    void med();
    void low();
    /// The same level again.
    void Retry();
    /// Quits the game.
    void Exit();

    static void describe(engine::TypeBuilder<Success>& t);

private:
    engine::Routine find_manager();
    void reload_and_log();
    void load_and_log(const std::string& scene_name);
    bool past_last_level() const;
    void set_quality(int level);
};

} // namespace game::progress
