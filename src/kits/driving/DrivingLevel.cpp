/*
 * Looks the level manager up afresh by tag on each call; null means no tagged object or no
 * DrivingLevel on it.
 */
#include "kits/driving/DrivingLevel.h"

#include "engine/core/Scene.h"

namespace kits::driving {

DrivingLevel* find_driving_level(const engine::Scene& scene) {
    engine::SceneObject* manager = scene.find_with_tag(kManagerTag);
    return manager ? manager->get_component<DrivingLevel>() : nullptr;
}

} // namespace kits::driving
