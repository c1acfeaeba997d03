/*
 * Reads the player's settings from the preferences store, giving absent entries a meaning of their
 * own where it matters, and pushes volume and mute to the scene's audio device.
 */
#include "kits/driving/PlayerSettings.h"

#include "engine/audio/AudioService.h"
#include "engine/runtime/Engine.h"
#include "engine/prefs/Prefs.h"
#include "kits/driving/SettingsKeys.h"

namespace kits::driving {

float stored_volume(const engine::Prefs& prefs) {
    // The key check keeps a stored 0, which is silence, apart from a volume never set, which plays
    // at full.
    return prefs.has_key(keys::SoundVolume.text) ? keys::SoundVolume.read(prefs) : 1.0f;
}

bool stored_mute(const engine::Prefs& prefs) { return keys::SoundMuted.read(prefs) != 0; }

bool stored_pause_when_away(const engine::Prefs& prefs) {
    return !prefs.has_key(keys::PauseWhenAway.text) || keys::PauseWhenAway.read(prefs) != 0;
}

std::optional<bool> stored_fullscreen(const engine::Prefs& prefs) {
    // Empty differs from false here: false is a stored choice of a window.
    if (!prefs.has_key(keys::Fullscreen.text)) return std::nullopt;
    return keys::Fullscreen.read(prefs) != 0;
}

void apply_sound_settings(engine::Scene& scene) {
    auto* sound = scene.service<engine::AudioService>();
    if (!sound) return;
    const engine::Prefs& prefs = scene.engine().prefs();
    sound->device().set_master_volume(stored_volume(prefs));
    sound->device().set_muted(stored_mute(prefs));
}

} // namespace kits::driving
