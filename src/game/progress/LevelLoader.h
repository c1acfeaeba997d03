#pragma once
// Shows the level the player chose: at start, activates the root of level "TruckLevelID" and
// deactivates every other one. An index outside the list (Continue after the last level, a
// hand-edited file) shows the nearest level and stores its index, so the scene is never empty
// and the level's stars and best time go to the level that was played.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Registry.h"

namespace game::progress {

class LevelLoader : public engine::Component {
public:
    std::vector<engine::Weak<engine::SceneObject>> Levels; ///< root of each level, by level index

    void start() override;

    static void describe(engine::TypeBuilder<LevelLoader>& t);

private:
    int chosen_level();
};

} // namespace game::progress
