/*
 * Runs the settings menu's buttons. Each press derives the new value from the current one, writes
 * it to the preferences, saves, and redraws the labels; volume and mute are also pushed to the
 * audio device, and the display mode to the graphics settings. The panel holds no copy of a
 * setting: the labels are rebuilt from the store, except the display label, which follows the live
 * mode.
 */
#include "kits/driving/SettingsPanel.h"

#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSettings.h"
#include "kits/driving/PlayerSettings.h"
#include "kits/driving/SettingsKeys.h"

namespace kits::driving {
namespace {

engine::GraphicsSettings* graphics_of(engine::Scene& scene) {
    auto* settings = scene.service<engine::RenderSettings>();
    return settings ? &settings->graphics() : nullptr;
}

void set_text(const engine::Weak<engine::Text>& t, std::string text) {
    if (auto* p = t.get()) p->text = std::move(text);
}

} // namespace

void SettingsPanel::volume_up() { change_volume(volumeStep); }
void SettingsPanel::volume_down() { change_volume(-volumeStep); }

// Volumes are kept in whole percent, so steps of a tenth land on 0 and 1 exactly.
void SettingsPanel::change_volume(float by) {
    // With 0.8 stored and a step of 0.1, the sum is scaled to about 90, rounded and divided back
    // to 0.9; from 1.0 another step up gives 1.1, which is clamped to 1.0.
    const float v = std::clamp(std::round((stored_volume(prefs()) + by) * 100.0f) / 100.0f, 0.0f, 1.0f);
    keys::SoundVolume.write(prefs(), v);
    prefs().save();
    // The write must come first, because apply_sound_settings reads the volume back from the
    // store.
    apply_sound_settings(scene());
    refresh();
}

void SettingsPanel::toggle_mute() {
    keys::SoundMuted.write(prefs(), stored_mute(prefs()) ? 0 : 1);
    prefs().save();
    apply_sound_settings(scene());
    refresh();
}

void SettingsPanel::toggle_display() {
    engine::GraphicsSettings* graphics = graphics_of(scene());
    // The live mode goes before the stored one, since the two can differ when the command line
    // chose the mode; without graphics settings an unset preference counts as windowed, so the
    // first toggle stores 1.
    const bool full = !(graphics ? graphics->fullscreen() : stored_fullscreen(prefs()).value_or(false));
    if (graphics) graphics->set_fullscreen(full);
    keys::Fullscreen.write(prefs(), full ? 1 : 0);
    prefs().save();
    refresh();
}

void SettingsPanel::toggle_away() {
    keys::PauseWhenAway.write(prefs(), stored_pause_when_away(prefs()) ? 0 : 1);
    prefs().save();
    refresh();
}

void SettingsPanel::refresh() {
    // Rounded, since a cast alone would cut a product just below a whole percent down to the one
    // beneath it.
    set_text(volumeText, "Volume " + std::to_string(static_cast<int>(std::lround(stored_volume(prefs()) * 100))) + "%");
    set_text(muteText, stored_mute(prefs()) ? "Sound off" : "Sound on");
    engine::GraphicsSettings* graphics = graphics_of(scene());
    set_text(displayText, graphics && graphics->fullscreen() ? "Full screen" : "Window");
    set_text(awayText, stored_pause_when_away(prefs()) ? "Pause when away: On" : "Pause when away: Off");
}

void SettingsPanel::describe(engine::TypeBuilder<SettingsPanel>& t) {
    t.field("volumeText", &SettingsPanel::volumeText);
    t.field("muteText", &SettingsPanel::muteText);
    t.field("displayText", &SettingsPanel::displayText);
    t.field("awayText", &SettingsPanel::awayText);
    t.field("volumeStep", &SettingsPanel::volumeStep);
    t.op("volume_up", &SettingsPanel::volume_up);
    t.op("volume_down", &SettingsPanel::volume_down);
    t.op("toggle_mute", &SettingsPanel::toggle_mute);
    t.op("toggle_display", &SettingsPanel::toggle_display);
    t.op("toggle_away", &SettingsPanel::toggle_away);
}

} // namespace kits::driving
