#pragma once
namespace engine {
class Engine;
}

namespace kits::driving {

/// The player's settings: every scene applies the stored sound settings (install after the
/// sound), and the SettingsPanel component changes them.
void register_settings_components(engine::Engine& engine);

} // namespace kits::driving
