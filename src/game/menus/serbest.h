#pragma once
// Marks a free-driving scene: driving-behaviour preset 0 for its vehicles.
#include "engine/scene/Registry.h"
#include "game/menus/PresetScene.h"

namespace game::menus {

class serbest : public PresetScene<0> {
public:
    static void describe(engine::TypeBuilder<serbest>&) {}
};

} // namespace game::menus
