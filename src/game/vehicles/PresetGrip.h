#pragma once
// The scene's tyre grip and steering of one of the game's vehicles, kept the first time a
// driving-behaviour preset of the vehicle kit is applied, so that each preset scales the scene's
// own values (and a later preset scales them afresh, not the last preset's).
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/WheelCollider.h"

namespace game::vehicles {

class PresetGrip {
public:
    using Wheels = std::vector<engine::Weak<engine::WheelCollider>>;

    /// Preset `index` (an unknown one: 0, with a log line) on the wheels' grip and the steer angle, degrees.
    void apply(int index, Wheels& front, Wheels& rear, float& maxSteer);

private:
    struct Grip {
        engine::WheelFrictionCurve forward, sideways;
    };
    void take(const Wheels& front, const Wheels& rear, float maxSteer);

    std::vector<Grip> grips_; // front wheels first, as the scene set them
    float steer_ = 0.0f;      // the scene's steer angle, degrees
    bool taken_ = false;
};

} // namespace game::vehicles
