/*
 * Looks up tyre and steering multipliers in a fixed table by index, and hands a chosen index to
 * the vehicles of a scene.
 */
#include "kits/vehicle/DrivingPresets.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "kits/vehicle/VehicleController.h"

namespace kits::vehicle {
namespace {

// A row's position is its preset index, and row 0 must stay the plain one, since
// known_driving_preset falls back to it for an index such as -1 or 3.
constexpr std::array<DrivingPreset, 3> kPresets{{
    {"road", 1.0f, 1.0f, 1.0f, 1.0f},
    {"gravel", 0.8f, 0.8f, 0.85f, 0.9f},
    {"loose", 0.6f, 0.35f, 0.7f, 1.15f},
}};

} // namespace

std::size_t driving_preset_count() { return kPresets.size(); }

const DrivingPreset* driving_preset(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kPresets.size()) return nullptr;
    return &kPresets[static_cast<std::size_t>(index)];
}

int known_driving_preset(int index) {
    if (driving_preset(index)) return index;
    engine::Log::write("driving preset " + std::to_string(index) + " does not exist; using 0 (road)");
    return 0;
}

void select_driving_preset(engine::Scene& scene, int index) {
    for (VehicleController* v : scene.components_of<VehicleController>()) v->SetPreset(index);
}

} // namespace kits::vehicle
