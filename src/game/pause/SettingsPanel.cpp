/*
 * Applies the graphics quality and the master volume directly to the scene's services, storing
 * nothing in prefs. Each change ends in show, which rewrites the texts from what the services
 * report rather than from the requested value. Sound on means full volume, 1, and sound off means
 * 0.
 */
#include "game/pause/SettingsPanel.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSettings.h"

namespace game::pause {

void SettingsPanel::SetQuality(int level) {
    // Without a render service the request is dropped and show leaves the quality text as it was.
    if (auto* render = scene().service<engine::RenderSettings>()) render->graphics().set_quality(level);
    show();
}

void SettingsPanel::SoundOn() {
    set_volume(1.0f);
}

void SettingsPanel::SoundOff() {
    set_volume(0.0f);
}

void SettingsPanel::set_volume(float volume) {
    if (auto* audio = scene().service<engine::AudioService>()) audio->device().set_master_volume(volume);
    show();
}

void SettingsPanel::show() {
    auto* render = scene().service<engine::RenderSettings>();
    auto* audio = scene().service<engine::AudioService>();
    if (qualityText && render) qualityText->text = "Quality: " + std::string(render->graphics().quality_name());
    // Any volume above 0 reads as on, so 0.3 gives "Sound: On".
    if (soundText && audio) soundText->text = audio->device().master_volume() > 0.0f ? "Sound: On" : "Sound: Off";
}

void SettingsPanel::describe(engine::TypeBuilder<SettingsPanel>& t) {
    t.field("qualityText", &SettingsPanel::qualityText);
    t.field("soundText", &SettingsPanel::soundText);
    t.op("SetQuality", &SettingsPanel::SetQuality);
    t.op("SoundOn", &SettingsPanel::SoundOn);
    t.op("SoundOff", &SettingsPanel::SoundOff);
}

} // namespace game::pause
