#pragma once
// The player's sound and display settings: read from the preferences store, applied to the
// engine, and written back when the settings menu changes them. Every new scene applies the
// stored sound settings (PlayerSettingsService); the window build opens in the stored display
// mode unless the command line names one.
#include <optional>

#include "engine/core/SceneService.h"

namespace engine {
class Engine;
class Prefs;
class Scene;
} // namespace engine

namespace kits::driving {

/// The stored volume, 0..1 (full when never set).
float stored_volume(const engine::Prefs& prefs);
bool stored_mute(const engine::Prefs& prefs);
/// Whether the game stands still and silent while its window has no focus (on when never set).
bool stored_pause_when_away(const engine::Prefs& prefs);
/// The stored display mode; empty when the player never chose one.
std::optional<bool> stored_fullscreen(const engine::Prefs& prefs);

/// Applies the stored sound settings to the scene's sound device (when it has one).
void apply_sound_settings(engine::Scene& scene);

class PlayerSettingsService : public engine::SceneService {
public:
    explicit PlayerSettingsService(engine::Scene& scene) { apply_sound_settings(scene); }
};

} // namespace kits::driving
