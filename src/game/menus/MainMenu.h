#pragma once
// The main menu's scene buttons: load a scene by name (behind its loading indicator) and quit.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"

namespace game::menus {

class MainMenu : public engine::Component {
public:
    engine::Weak<engine::SceneObject> Loading; ///< loading indicator, shown before a scene load

    /// Shows `Loading`, then loads the scene `name` in place of this one (a name that is not a
    /// scene of the build is logged and the menu stays).
    void LoadLevel(std::string name);
    /// Quits the game.
    void Exit();

    static void describe(engine::TypeBuilder<MainMenu>& t);
};

} // namespace game::menus
