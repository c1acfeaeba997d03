#pragma once
// Hands a scene the engine's advertising SDK and moves the SDK's clock on once a frame, after
// the late updates (one scene runs at a time, so the SDK advances once per frame).
#include <memory>

#include "engine/core/SceneService.h"
#include "kits/ads/AdSdk.h"

namespace engine {
class Scene;
}

namespace kits::ads {

class AdService : public engine::SceneService {
public:
    /// Takes the SDK's timing from the build's configuration ("ads": {"loadSeconds", "failLoads",
    /// "interstitialCloseDelay", "rewardedSeconds"}) when the scene has one.
    AdService(engine::Scene& scene, std::shared_ptr<AdSdk> sdk);

    AdSdk& sdk() { return *sdk_; }
    void on_late_update() override;

private:
    engine::Scene* scene_;
    std::shared_ptr<AdSdk> sdk_;
};

/// The SDK of the scene `scene` belongs to; nullptr when the advertising kit is not installed.
AdSdk* sdk_of(const engine::Scene& scene);

} // namespace kits::ads
