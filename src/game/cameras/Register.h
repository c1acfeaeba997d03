#pragma once
#include "engine/scene/Registry.h"

namespace game::cameras {

/// Adds the vehicle cameras (CameraOrbitCar, CamCabine) to the registry.
void register_components(engine::Registry& registry);

} // namespace game::cameras
