// ParkingManager's finish routine: the reward by the collision count, stars, best time,
// statistics and the unlock of the next level.
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "game/progress/ParkingManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/T_Money.h"

namespace game::progress {

engine::Routine ParkingManager::CheckTimeToFinisheD() {
    co_await engine::wait_seconds(kParkSeconds);
    if (!isFinish || Score) co_return;
    FinisheD = true;
    Score = true;
    const int level = keys::TruckLevelID.read(prefs());
    switch (CollisionCount) {
    case 0: pay(CollisionScore0, "", star3, 3); break;
    case 1: pay(CollisionScore1, "$", star2, 2); break;
    case 2: pay(CollisionScore2, " ", star1, 1); break;
    case 3: pay(CollisionScore3, "", {}, 0); break;
    default: break;
    }
    keys::TotalPassed.add(prefs(), 1);
    unlock(level);
    show_finish_panel();
}

// One of the four rewards; `starCount` 0 is the finish after three collisions: no star image,
// no "Star" entry, the lost sound.
void ParkingManager::pay(std::int32_t reward, const char* prefix, const engine::Weak<engine::SceneObject>& stars,
                         int starCount) {
    const int level = keys::TruckLevelID.read(prefs());
    T_Money::ChangeBalance(prefs(), reward);
    if (engine::Text* t = FinishScoreText.get()) t->text = prefix + std::to_string(reward);
    if (starCount > 0) {
        if (engine::SceneObject* image = stars.get()) image->set_active(true);
        keys::Star.at(level).write(prefs(), starCount);
    }
    play(starCount > 0 ? clipSucces : clipLost);
    keep_best_time(level);
    keys::LevelXP.add(prefs(), reward);
    if (engine::Text* t = bestTime.get()) ReadBestTime(t->text);
    if (engine::Text* t = currentTime.get()) ReadCurrentTIme(t->text);
    stop_vehicle();
}

// The stored pair keeps the most time left: minutes first, then seconds.
void ParkingManager::keep_best_time(int level) {
    const auto m = keys::TruckMinutes.at(level);
    const auto s = keys::TruckSeconds.at(level);
    const float M = m.read(prefs());
    const float S = s.read(prefs());
    if (M == minutes && S < seconds) s.write(prefs(), seconds);
    if (M < minutes) {
        m.write(prefs(), minutes);
        s.write(prefs(), seconds);
    }
}

void ParkingManager::stop_vehicle() {
    engine::SceneObject* player = scene().find_with_tag(kits::driving::kPlayerTag);
    if (engine::RigidBody* body = player ? player->get_component_in_parent<engine::RigidBody>() : nullptr)
        body->set_kinematic(true);
}

void ParkingManager::unlock(int level) {
    if (level + 1 != keys::TruckLevelNum.read(prefs())) return; // not the last unlocked level
    keys::TruckLevelNum.add(prefs(), 1);
    keys::PassedLevels.add(prefs(), 1);
}

void ParkingManager::show_finish_panel() {
    if (engine::SceneObject* panel = FinishMenu.get()) panel->set_active(true);
    hide_countdowns();
    if (engine::SceneObject* controls = Controller.get()) controls->set_active(false);
}

} // namespace game::progress
