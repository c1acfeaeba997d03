/*
 * Fills the level menu from the stored progress and turns a button press into a stored level index
 * plus a scene load. The unlocked count is read once in start(), and SelectLevel checks against
 * that copy. The index travels to the game scene through the preferences, so it has to be stored
 * before the load is requested.
 */
#include "game/progress/LevelSelect.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/progress/LevelClock.h"
#include "game/progress/PrefKeys.h"
#include "kits/loading/LoadingScreen.h"

namespace game::progress {

namespace {

void show_at(const std::vector<engine::Weak<engine::SceneObject>>& list, int i, bool on) {
    // Star lists may be shorter than the label list; a missing entry is skipped. Callers pass
    // indexes from 0 up.
    if (i >= static_cast<int>(list.size())) return;
    if (engine::SceneObject* o = list[i].get()) o->set_active(on);
}

} // namespace

void LevelSelect::start() {
    temp = keys::TruckLevelNum.read(prefs());
    engine::Log::write("suanki level" + std::to_string(temp));
    for (int i = 0; i < temp && i < static_cast<int>(Locks.size()); ++i) show_at(Locks, i, false);
    // The label list sets how many buttons are filled in, locked ones included.
    for (int i = 0; i < static_cast<int>(bestTime.size()); ++i) show_button(i);
}

bool LevelSelect::past_last_level() const {
    // With 10 lock entries the last index is 9, so a stored 10 gives true. An empty list gives
    // false.
    return !Locks.empty() && keys::TruckLevelID.read(prefs()) >= static_cast<int>(Locks.size());
}

void LevelSelect::show_button(int level) {
    if (engine::Text* t = bestTime[level].get())
        t->text = clock_text(keys::TruckMinutes.at(level).read(prefs()), keys::TruckSeconds.at(level).read(prefs()));
    const int stars = keys::Star.at(level).read(prefs());
    if (stars < 0 || stars > 3) return; // left as the scene has them
    // Each image is set on or off explicitly: 2 stars show the first two and hide the third.
    show_at(star1Level, level, stars >= 1);
    show_at(star2Level, level, stars >= 2);
    show_at(star3Level, level, stars >= 3);
}

// Only unlocked levels (index below the unlocked count) are accepted: the button at the count
// still wears its lock.
void LevelSelect::SelectLevel(int id) {
    if (id < 0 || id >= temp) return;
    tempID = id;
    keys::TruckLevelID.write(prefs(), id);
    // Without a loading screen the choice stays stored, but no scene is loaded.
    if (kits::loading::LoadingScreen* loader = kits::loading::LoadingScreen::instance.get()) loader->load(kGameScene);
}

void LevelSelect::SelectLevelNow() { keys::TruckLevelID.write(prefs(), tempID); }

void LevelSelect::describe(engine::TypeBuilder<LevelSelect>& t) {
    t.field("Locks", &LevelSelect::Locks);
    t.hidden("temp", &LevelSelect::temp);
    t.field("currentMenu", &LevelSelect::currentMenu);
    t.field("nextMenu", &LevelSelect::nextMenu);
    t.field("star1Level", &LevelSelect::star1Level);
    t.field("star2Level", &LevelSelect::star2Level);
    t.field("star3Level", &LevelSelect::star3Level);
    t.field("bestTime", &LevelSelect::bestTime);
    t.field("selectDialog", &LevelSelect::selectDialog);
    t.field("loading", &LevelSelect::loading);
    t.hidden("tempID", &LevelSelect::tempID);
    t.op("SelectLevel", &LevelSelect::SelectLevel);
    t.op("SelectLevelNow", &LevelSelect::SelectLevelNow);
}

} // namespace game::progress
