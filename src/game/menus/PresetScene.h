#pragma once
// A scene marker that selects the vehicle kit's driving-behaviour preset `Preset` for every
// vehicle of its scene when the scene starts (serbest: 0, drift: 2).
#include "engine/core/Component.h"
#include "kits/vehicle/DrivingPresets.h"

namespace game::menus {

template <int Preset> class PresetScene : public engine::Component {
public:
    /// Driving-behaviour preset `Preset` for the scene's vehicles.
    void start() override { kits::vehicle::select_driving_preset(scene(), Preset); }
};

} // namespace game::menus
