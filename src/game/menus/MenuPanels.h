#pragma once
// The menu's panels (levels, machines, settings, profile, statistics): one is open at a time.
// Buttons open a panel by reference ({"call": "@Menu:MenuPanels.open", "arg": "@UI/Settings"}).
// Back from the last level (Continue past it), the menu starts with the level list open.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Registry.h"

namespace game::progress {
class LevelSelect;
}

namespace game::menus {

class MenuPanels : public engine::Component {
public:
    std::vector<engine::Weak<engine::SceneObject>> panels; ///< the panels; opening one closes the others
    engine::Weak<progress::LevelSelect> levelSelect;      ///< the level buttons
    engine::Weak<engine::SceneObject> levelsPanel;         ///< their panel, open at start after the last level

    /// Back from the last level, the menu opens on the level list.
    void start() override;
    /// Shows `panel` and hides every other panel.
    void open(engine::SceneObject* panel);
    /// Hides `panel`.
    void close(engine::SceneObject* panel);
    /// Hides every panel.
    void close_all() { open(nullptr); }

    static void describe(engine::TypeBuilder<MenuPanels>& t);
};

} // namespace game::menus
