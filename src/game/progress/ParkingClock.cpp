// ParkingManager's level countdown and the time lines of the finish panel.
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/progress/LevelClock.h"
#include "game/progress/ParkingManager.h"
#include "game/progress/PrefKeys.h"

namespace game::progress {

namespace {
constexpr float kMinuteRestart = 59.0f; // seconds a new minute of the countdown starts with
constexpr const char* kTimeUp = "00:00";
} // namespace

void ParkingManager::TimeDown() {
    if (seconds > 0.0f) {
        seconds -= time().delta;
        if (engine::Text* t = _text.get()) t->text = clock_text(minutes, seconds);
    } else {
        seconds = kMinuteRestart;
        if (minutes < 1.0f) {
            seconds = 0.0f;
            minutes = 0.0f;
        } else {
            minutes -= 1.0f;
        }
    }
    if (minutes <= 0.0f && seconds <= 0.0f) TimeFailed();
}

// A won level stays won: the kit's countdown may still run out behind the finish panel.
void ParkingManager::TimeFailed() {
    if (won()) return;
    play(clipLost);
    if (engine::SceneObject* panel = FailedMenu.get()) panel->set_active(true);
    keys::TotalFailed.add(prefs(), 1);
    hide_countdowns();
    stop_level();
    if (engine::Text* t = _text.get()) t->text = kTimeUp;
}

void ParkingManager::ReadBestTime(std::string& out) const {
    const int level = keys::TruckLevelID.read(prefs());
    (out = "Best Time : ") += clock_text(keys::TruckMinutes.at(level).read(prefs()), keys::TruckSeconds.at(level).read(prefs()));
}

void ParkingManager::ReadCurrentTIme(std::string& out) const { (out = "CurrentTime : ") += clock_text(minutes, seconds); }

} // namespace game::progress
