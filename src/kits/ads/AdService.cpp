/*
 * Ties a shared SDK to one scene: the constructor lays the configured timing over the SDK's own,
 * on_late_update() advances it by the frame's time, and sdk_of() is how other code reaches it from
 * a scene.
 */
#include "kits/ads/AdService.h"

#include "engine/runtime/Engine.h"
#include "engine/core/Scene.h"
#include "engine/runtime/GameConfig.h"

namespace kits::ads {

AdService::AdService(engine::Scene& scene, std::shared_ptr<AdSdk> sdk) : scene_(&scene), sdk_(std::move(sdk)) {
    const auto* config = scene.service<engine::GameConfig>();
    if (!config) return;
    // A reference into the shared SDK, so the values set here outlast this service and its scene.
    AdTiming& t = sdk_->timing();
    t.loadSeconds = config->number("/ads/loadSeconds", t.loadSeconds);
    t.failLoads = config->flag("/ads/failLoads", t.failLoads);
    t.interstitialCloseDelay = config->number("/ads/interstitialCloseDelay", t.interstitialCloseDelay);
    t.rewardedSeconds = config->number("/ads/rewardedSeconds", t.rewardedSeconds);
}

void AdService::on_late_update() { sdk_->advance(scene_->engine().time().frame_delta); }

AdSdk* sdk_of(const engine::Scene& scene) {
    auto* service = scene.service<AdService>();
    return service ? &service->sdk() : nullptr;
}

} // namespace kits::ads
