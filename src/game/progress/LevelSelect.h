#pragma once
// The level selection menu: one button per level. At start the unlocked levels lose their lock
// images and every button shows its best time and stars; a button passes its level index to
// SelectLevel, which stores it and loads the game scene behind the loading screen.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Registry.h"

namespace engine {
class Text;
}

namespace game::progress {

class LevelSelect : public engine::Component {
public:
    /// The game scene, as the loading screen knows it.
    static constexpr const char* kGameScene = "oyun";

    std::vector<engine::Weak<engine::SceneObject>> Locks; ///< lock image over each level's button
private:
    std::int32_t temp = 0;                                ///< unlocked count, read at start
public:
    engine::Weak<engine::SceneObject> currentMenu;        ///< kept for the scenes
    engine::Weak<engine::SceneObject> nextMenu;           ///< kept for the scenes
    std::vector<engine::Weak<engine::SceneObject>> star1Level; ///< first star image of each button
    std::vector<engine::Weak<engine::SceneObject>> star2Level; ///< second star image
    std::vector<engine::Weak<engine::SceneObject>> star3Level; ///< third star image
    std::vector<engine::Weak<engine::Text>> bestTime;     ///< best-time label of each button (one per button)
    engine::Weak<engine::SceneObject> selectDialog;       ///< kept for the scenes
    engine::Weak<engine::SceneObject> loading;            ///< kept for the scenes
private:
    std::int32_t tempID = 0;                              ///< index last accepted by SelectLevel
public:
    void start() override;
    /// A level button: plays level `id` when it is unlocked.
    void SelectLevel(int id);
    /// Stores the index last accepted as the level to play, without loading.
    void SelectLevelNow();
    /// Whether the chosen level lies beyond the last button: Continue went past the last level.
    bool past_last_level() const;

    static void describe(engine::TypeBuilder<LevelSelect>& t);

private:
    void show_button(int level);
};

} // namespace game::progress
