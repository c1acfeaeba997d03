#include "game/pause/PauseSettings.h"

#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSettings.h"
#include "kits/driving/PlayerSettings.h"
#include "kits/driving/SettingsKeys.h"

namespace game::pause {

void PauseSettings::SetQuality(int level) {
    if (auto* render = scene().service<engine::RenderSettings>()) render->graphics().set_quality(level);
    show();
}

void PauseSettings::SoundOn() { set_muted(false); }

void PauseSettings::SoundOff() { set_muted(true); }

// The same mute switch as the main menu's settings: stored, saved and applied at once, so it
// holds in the next scene and the next run, and the volume the player set stays as it was.
void PauseSettings::set_muted(bool muted) {
    kits::driving::keys::SoundMuted.write(prefs(), muted ? 1 : 0);
    prefs().save();
    kits::driving::apply_sound_settings(scene());
    show();
}

void PauseSettings::show() {
    auto* render = scene().service<engine::RenderSettings>();
    if (qualityText && render) qualityText->text = "Quality: " + std::string(render->graphics().quality_name());
    if (soundText) soundText->text = kits::driving::stored_mute(prefs()) ? "Sound: Off" : "Sound: On";
}

void PauseSettings::describe(engine::TypeBuilder<PauseSettings>& t) {
    t.field("qualityText", &PauseSettings::qualityText);
    t.field("soundText", &PauseSettings::soundText);
    t.op("SetQuality", &PauseSettings::SetQuality);
    t.op("SoundOn", &PauseSettings::SoundOn);
    t.op("SoundOff", &PauseSettings::SoundOff);
}

} // namespace game::pause
