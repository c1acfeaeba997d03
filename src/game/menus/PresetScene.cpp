/*
 * Applies one driving preset to a whole scene: the vehicle kit makes its own selection first, then
 * each truck and crane carrier component found in the scene is handed the same index.
 */
#include "game/menus/PresetScene.h"

#include "engine/core/Scene.h"
#include "game/vehicles/CarControllerCrane.h"
#include "game/vehicles/CarControllerTruck.h"
#include "kits/vehicle/DrivingPresets.h"

namespace game::menus {

void select_scene_preset(engine::Scene& scene, int index) {
    kits::vehicle::select_driving_preset(scene, index);
    for (vehicles::CarControllerTruck* truck : scene.components_of<vehicles::CarControllerTruck>()) truck->SetPreset(index);
    for (vehicles::CarControllerCrane* carrier : scene.components_of<vehicles::CarControllerCrane>()) carrier->SetPreset(index);
}

} // namespace game::menus
