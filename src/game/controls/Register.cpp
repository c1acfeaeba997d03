/*
 * Registers the key bindings menu and the key prompt, each under its class name as a string.
 */
#include "game/controls/Register.h"

#include "game/controls/KeyBindingsMenu.h"
#include "game/controls/KeyPrompt.h"

namespace game::controls {

void register_components(engine::Registry& registry) {
    registry.add<KeyBindingsMenu>("KeyBindingsMenu");
    registry.add<KeyPrompt>("KeyPrompt");
}

} // namespace game::controls
