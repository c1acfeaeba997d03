/*
 * Hands a quality level to the scene's render settings service; a scene without that service is
 * left unchanged.
 */
#include "game/menus/Quality.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderSettings.h"

namespace game::menus {

void set_graphics_quality(engine::Scene& scene, int level) {
    if (auto* settings = scene.service<engine::RenderSettings>()) settings->graphics().set_quality(level);
}

} // namespace game::menus
