/*
 * At start, switches off each level root that still resolves, then switches on the one at the
 * index chosen_level() returns. That order matters because the chosen root is in the same list.
 */
#include "game/progress/LevelLoader.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/progress/PrefKeys.h"

namespace game::progress {

void LevelLoader::start() {
    for (const auto& level : Levels)
        if (engine::SceneObject* root = level.get()) root->set_active(false);
    // With no levels the upper bound in chosen_level() would be -1, below its lower bound of 0,
    // which std::clamp does not allow.
    if (Levels.empty()) return;
    if (engine::SceneObject* root = Levels[chosen_level()].get()) root->set_active(true);
}

int LevelLoader::chosen_level() {
    const int stored = keys::TruckLevelID.read(prefs());
    // With 10 levels a stored 10 becomes 9.
    const int level = std::clamp(stored, 0, static_cast<int>(Levels.size()) - 1);
    if (level != stored) {
        engine::Log::write("LevelLoader: no level " + std::to_string(stored) + "; showing level " + std::to_string(level));
        keys::TruckLevelID.write(prefs(), level);
    }
    return level;
}

void LevelLoader::describe(engine::TypeBuilder<LevelLoader>& t) { t.field("Levels", &LevelLoader::Levels); }

} // namespace game::progress
