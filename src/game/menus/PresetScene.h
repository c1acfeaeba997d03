#pragma once
// A scene marker that selects the vehicle kit's driving-behaviour preset `Preset` for every
// vehicle of its scene when the scene starts (serbest: 0, drift: 2).
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace game::menus {

/// Preset `index` for the vehicle kit's vehicles and the game's truck and crane carrier.
void select_scene_preset(engine::Scene& scene, int index);

template <int Preset> class PresetScene : public engine::Component {
public:
    /// Driving-behaviour preset `Preset` for the scene's vehicles.
    void start() override { select_scene_preset(scene(), Preset); }
};

} // namespace game::menus
