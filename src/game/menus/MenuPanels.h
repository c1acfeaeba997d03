#pragma once
// The menu's panels (levels, machines, settings, profile, statistics): one is open at a time.
// Buttons open a panel by reference ({"call": "@Menu:MenuPanels.open", "arg": "@UI/Settings"}).
// Back from the last level (Continue past it), the menu starts with the level list open. While a
// panel that takes the whole screen is open (the level list, the key bindings), the menu's own
// buttons and read-outs under it are hidden, so none peeks out from behind it or takes the pad.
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
    std::vector<engine::Weak<engine::SceneObject>> wide;   ///< the panels that take the whole screen
    std::vector<engine::Weak<engine::SceneObject>> home;   ///< the menu's own pieces, hidden under a wide panel

    /// Back from the last level, the menu opens on the level list.
    void start() override;
    /// Hides the menu's own pieces while a wide panel is open (however it was opened or closed).
    void late_update() override;
    /// Shows `panel` and hides every other panel.
    void open(engine::SceneObject* panel);
    /// Hides `panel`.
    void close(engine::SceneObject* panel);
    /// Hides every panel.
    void close_all() { open(nullptr); }

    static void describe(engine::TypeBuilder<MenuPanels>& t);

private:
    bool wide_open() const;
};

} // namespace game::menus
