/*
 * Looks up an advert unit id in the game config service, giving an empty string without that
 * service.
 */
#include "game/ads/AdUnits.h"

#include "engine/core/Scene.h"
#include "engine/runtime/GameConfig.h"

namespace game::ads {

std::string ad_unit(const engine::Scene& scene, const char* kind) {
    const auto* config = scene.service<engine::GameConfig>();
    return config ? config->text(std::string("/ads/") + kind) : std::string();
}

} // namespace game::ads
