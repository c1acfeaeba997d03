/*
 * Start hands preset 0 to the vehicle kit for this scene.
 */
#include "game/menus/serbest.h"

#include "kits/vehicle/DrivingPresets.h"

namespace game::menus {

void serbest::start() { kits::vehicle::select_driving_preset(scene(), 0); }

} // namespace game::menus
