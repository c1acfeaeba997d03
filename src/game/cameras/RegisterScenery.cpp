/*
 * Registers the menu's camera, scrolling pattern and turning component under their class names,
 * separately from the vehicle cameras.
 */
#include "game/cameras/RegisterScenery.h"

#include "game/cameras/MenuCamera.h"
#include "game/cameras/Parallax.h"
#include "game/cameras/Rotator.h"

namespace game::cameras {

void register_scenery_components(engine::Registry& registry) {
    registry.add<MenuCamera>("MenuCamera");
    registry.add<Parallax>("Parallax");
    registry.add<Rotator>("Rotator");
}

} // namespace game::cameras
