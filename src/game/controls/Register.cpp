#include "game/controls/Register.h"

#include "game/controls/KeyBindingsMenu.h"

namespace game::controls {

void register_components(engine::Registry& registry) { registry.add<KeyBindingsMenu>("KeyBindingsMenu"); }

} // namespace game::controls
