/*
 * Carries out the buttons that leave or restart a level, toggle the help overlay or set the
 * graphics quality. Progress moves only through the preferences: a handler changes the stored
 * index and unlocked count first, then loads a scene, whose components read them at start. The
 * manager handle is filled in a little after start() and is needed only by ActiveHelper().
 */
#include "game/progress/Success.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/progress/LevelLoader.h"
#include "game/progress/ParkingManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/T_Money.h"

namespace game::progress {

namespace {
constexpr const char* kMenuScene = "giris";
constexpr int kFirstUnlocked = 1; // the first level is always open
} // namespace

void Success::start() { start_routine("start", find_manager()); }

engine::Routine Success::find_manager() {
    // The lookup waits until the end of the frame, so manager may still be empty during the first
    // one.
    co_await engine::wait_end_of_frame();
    engine::SceneObject* tagged = scene().find_with_tag(kits::driving::kManagerTag);
    // No tagged object, or one without a ParkingManager, leaves the handle empty, and
    // ActiveHelper() then does nothing.
    manager = tagged ? tagged->get_component<ParkingManager>() : nullptr;
}

void Success::ActiveHelper() {
    engine::SceneObject* helper = manager ? manager->Helper.get() : nullptr;
    // Flips the overlay's own active flag, so no separate open or closed state is kept here.
    if (helper) helper->set_active(!helper->active_self());
}

void Success::Continue() {
    keys::TruckLevelID.add(prefs(), 1);
    keys::TruckLevelNum.add(prefs(), 1);
    T_Money::ChangeBalance(prefs(), T_Money::kBonus); // through T_Money::instance when the scene has one
    // Must come after the index was raised. With 10 levels, finishing index 9 stores 10, which is
    // past the end and leads to the menu; finishing index 8 stores 9 and reloads this scene.
    if (past_last_level()) load_and_log(kMenuScene); // no next level to play: the menu opens its level list
    else reload_and_log();
}

bool Success::past_last_level() const {
    const LevelLoader* loader = scene().find_component<LevelLoader>();
    // A scene without a LevelLoader gives false, so Continue() reloads it.
    return loader && keys::TruckLevelID.read(prefs()) >= static_cast<int>(loader->Levels.size());
}

// Ten back from below the eleventh level is the first level, and the first level stays unlocked.
void Success::Continueson() {
    keys::TruckLevelID.write(prefs(), std::max(0, keys::TruckLevelID.read(prefs()) - kBackLevels));
    // With 14 unlocked, 4 remain; with 8, the subtraction gives -2 and the lower bound makes it 1.
    keys::TruckLevelNum.write(prefs(), std::max(kFirstUnlocked, keys::TruckLevelNum.read(prefs()) - kBackLevels));
    reload_and_log();
}

void Success::reload_and_log() { load_and_log(scene().name()); }

void Success::load_and_log(const std::string& scene_name) {
    engine().load_scene(scene_name);
    // Logs the unlocked count from the preferences, not the name of the scene being loaded.
    engine::Log::write("levelsuan" + std::to_string(keys::TruckLevelNum.read(prefs())));
}

// Leaves the stored index and unlocked count as they are.
void Success::giris() { engine().load_scene(kMenuScene); }

void Success::set_quality(int level) {
    // A scene without render settings ignores the request.
    if (auto* render = scene().service<engine::RenderSettings>()) render->graphics().set_quality(level);
}

void Success::highs() { set_quality(engine::GraphicsSettings::kHigh); }
void Success::med() { set_quality(engine::GraphicsSettings::kMedium); }
void Success::low() { set_quality(engine::GraphicsSettings::kLow); }

void Success::Retry() {
    if (engine::Text* t = LoadingTXT.get()) t->text = "Loading...";
    // The stored index is untouched, so the same level comes up again.
    engine().load_scene(scene().name());
}

void Success::Exit() { engine().quit(); }

void Success::describe(engine::TypeBuilder<Success>& t) {
    t.field("LoadingTXT", &Success::LoadingTXT);
    t.field("manager", &Success::manager);
    t.field("garageName", &Success::garageName);
    t.op("ActiveHelper", &Success::ActiveHelper);
    t.op("Continue", &Success::Continue);
    t.op("Continueson", &Success::Continueson);
    t.op("giris", &Success::giris);
    t.op("highs", &Success::highs);
    t.op("med", &Success::med);
    t.op("low", &Success::low);
    t.op("Retry", &Success::Retry);
    t.op("Exit", &Success::Exit);
}

} // namespace game::progress
