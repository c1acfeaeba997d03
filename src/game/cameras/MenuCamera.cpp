/*
 * Lets the scene's name decide at start whether this camera's object stays active.
 */
#include "game/cameras/MenuCamera.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace game::cameras {

void MenuCamera::start() {
    if (scene().name().find("Garage") != std::string::npos) object().set_active(false);
}

} // namespace game::cameras
