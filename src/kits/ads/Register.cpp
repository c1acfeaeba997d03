/*
 * Creates one AdSdk and captures it in the service factory, so each AdService the factory makes
 * shares it, then registers the AdScreen component.
 */
#include "kits/ads/Register.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Registry.h"
#include "kits/ads/AdScreen.h"
#include "kits/ads/AdService.h"

namespace kits::ads {

void register_components(engine::Engine& engine) {
    auto sdk = std::make_shared<AdSdk>();
    engine.add_service_factory([sdk](engine::Scene& s) { return std::make_unique<AdService>(s, sdk); });
    engine.registry().add<AdScreen>("AdScreen");
}

} // namespace kits::ads
