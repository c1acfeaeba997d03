#pragma once
// The menu's panels (levels, machines, settings, profile, statistics): one is open at a time.
// Buttons open a panel by reference ({"call": "@Menu:MenuPanels.open", "arg": "@UI/Settings"}).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"

namespace game::menus {

class MenuPanels : public engine::Component {
public:
    std::vector<engine::Weak<engine::SceneObject>> panels; ///< the panels; opening one closes the others

    /// Shows `panel` and hides every other panel.
    void open(engine::SceneObject* panel);
    /// Hides `panel`.
    void close(engine::SceneObject* panel);
    /// Hides every panel.
    void close_all() { open(nullptr); }

    static void describe(engine::TypeBuilder<MenuPanels>& t);
};

} // namespace game::menus
