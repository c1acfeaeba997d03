/*
 * Start hands preset 2 to the vehicle kit for this scene.
 */
#include "game/menus/drift.h"

#include "kits/vehicle/DrivingPresets.h"

namespace game::menus {

void drift::start() { kits::vehicle::select_driving_preset(scene(), 2); }

} // namespace game::menus
