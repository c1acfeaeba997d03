#pragma once
// Marks a drift scene: driving-behaviour preset 2 for its vehicles.
#include "engine/scene/Registry.h"
#include "game/menus/PresetScene.h"

namespace game::menus {

class drift : public PresetScene<2> {
public:
    static void describe(engine::TypeBuilder<drift>&) {}
};

} // namespace game::menus
