/*
 * Hooks the stored settings into the engine: a per-scene service that applies the sound settings,
 * and the panel component that edits them.
 */
#include "kits/driving/RegisterSettings.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Registry.h"
#include "kits/driving/PlayerSettings.h"
#include "kits/driving/SettingsPanel.h"

namespace kits::driving {

void register_settings_components(engine::Engine& engine) {
    // The service's constructor looks for the scene's AudioService at once and does nothing
    // without it, hence the install order.
    engine.add_service_factory([](engine::Scene& s) { return std::make_unique<PlayerSettingsService>(s); });
    engine.registry().add<SettingsPanel>("SettingsPanel");
}

} // namespace kits::driving
