#pragma once
// A vehicle's tyre grip as its scene set it, kept the first time a driving-behaviour preset is
// applied, so that each preset scales the scene's own grip (and a later preset scales it afresh,
// not the last preset's).
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/WheelCollider.h"
#include "kits/vehicle/DrivingPresets.h"

namespace kits::vehicle {

class PresetGrip {
public:
    using Wheels = std::vector<engine::Weak<engine::WheelCollider>>;

    /// Preset `p` on the wheels' forward and sideways grip (front wheels, then rear).
    void apply(const DrivingPreset& p, Wheels& front, Wheels& rear);

private:
    struct Grip {
        engine::WheelFrictionCurve forward, sideways;
    };
    void take(const Wheels& front, const Wheels& rear);

    std::vector<Grip> grips_; // front wheels first, as the scene set them
    bool taken_ = false;
};

} // namespace kits::vehicle
