/*
 * Registers the help overlay, the pause menu and PauseSettings, each under a string equal to its
 * class name.
 */
#include "game/pause/Register.h"

#include "game/pause/HelpOverlay.h"
#include "game/pause/PauseMenu.h"
#include "game/pause/PauseSettings.h"

namespace game::pause {

void register_components(engine::Registry& registry) {
    registry.add<HelpOverlay>("HelpOverlay");
    registry.add<PauseMenu>("PauseMenu");
    registry.add<PauseSettings>("PauseSettings");
}

} // namespace game::pause
