#pragma once
// Driving-behaviour presets, chosen by index: how much grip the tyres have and how far the
// wheels steer, as multipliers on what the vehicle's scene values say.
//   0 road:   the scene's own grip and steering.
//   1 gravel: every tyre at 80 % grip, slightly less steering; the truck drifts wide in fast turns.
//   2 loose:  front tyres at 60 %, rear tyres at 35 % sideways grip and 70 % traction, more
//             steering; the tail steps out and the truck slides through turns.
#include <cstddef>

namespace engine {
class Scene;
}

namespace kits::vehicle {

struct DrivingPreset {
    const char* name;  ///< shown in logs
    float frontGrip;   ///< sideways grip of the front tyres, multiplier
    float rearGrip;    ///< sideways grip of the rear tyres, multiplier
    float traction;    ///< forward (drive and brake) grip of every tyre, multiplier
    float steering;    ///< multiplier on the steer angle
};

/// How many presets there are.
std::size_t driving_preset_count();
/// Preset `index`; nullptr when there is no such preset.
const DrivingPreset* driving_preset(int index);
/// `index` when there is such a preset, otherwise 0 (road), with a log line.
int known_driving_preset(int index);
/// Applies preset `index` to every vehicle in `scene` (an unknown index selects 0, with a log line).
void select_driving_preset(engine::Scene& scene, int index);

} // namespace kits::vehicle
