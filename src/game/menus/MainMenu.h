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

    /// Shows `Loading`, then loads the scene `name` in place of this one. A scene that cannot be
    /// loaded is logged and the menu stays, with `Loading` hidden again.
    void LoadLevel(std::string name);
    /// Hides `Loading` once a load it was shown for has failed (this scene is still here).
    void update() override;
    /// Quits the game.
    void Exit();

    static void describe(engine::TypeBuilder<MainMenu>& t);

private:
    bool loading = false; // a load asked for by LoadLevel is pending
};

} // namespace game::menus
