#pragma once
// The pause menu every scene can carry: Esc pauses the game and shows the menu (Resume, Retry,
// Settings, Main menu, Quit); Esc again closes the settings, then resumes. The pad's Start is Esc;
// its D-pad, A and B work the menu (PadMenu on the menu and on its settings). While paused nothing in
// the scene moves, ticks or sounds, and the menu's backdrop keeps the pointer off the game's buttons.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Registry.h"

namespace game::pause {

class PauseMenu : public engine::Component {
public:
    engine::KeyCode pauseKey = engine::KeyCode::Escape; ///< pauses, closes the settings, resumes
    engine::Weak<engine::SceneObject> menu;             ///< the menu panel, shown while paused
    engine::Weak<engine::SceneObject> settings;         ///< the settings panel; unset: no settings
    std::string mainMenuScene = "giris";                ///< the scene the Main menu button loads

    void Pause();    ///< stops the game and shows the menu
    void Resume();   ///< hides the menu and the settings and carries on
    void Retry();    ///< loads this scene again from its start
    void Settings(); ///< shows the settings panel over the menu
    void CloseSettings(); ///< back from the settings to the menu
    void MainMenu(); ///< loads the main menu scene (a scene that cannot load leaves the menu up)
    void Quit();     ///< ends the game

    /// The pause key while playing.
    void update() override;
    /// The pause key while paused.
    void paused_update() override;

    static void describe(engine::TypeBuilder<PauseMenu>& t);

private:
    bool settings_open() const;
};

} // namespace game::pause
