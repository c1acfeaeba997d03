#pragma once
#include "engine/scene/Registry.h"

namespace game::menus {

/// Adds the menu components (MainMenu, giris, ayarlar, kontrol, the profile, ColorPicker, the
/// driving-behaviour markers, MenuPanels) to the registry.
void register_components(engine::Registry& registry);

} // namespace game::menus
