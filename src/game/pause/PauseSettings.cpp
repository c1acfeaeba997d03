#include "game/pause/PauseSettings.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSettings.h"

namespace game::pause {

void PauseSettings::SetQuality(int level) {
    if (auto* render = scene().service<engine::RenderSettings>()) render->graphics().set_quality(level);
    show();
}

void PauseSettings::SoundOn() {
    set_volume(1.0f);
}

void PauseSettings::SoundOff() {
    set_volume(0.0f);
}

void PauseSettings::set_volume(float volume) {
    if (auto* audio = scene().service<engine::AudioService>()) audio->device().set_master_volume(volume);
    show();
}

void PauseSettings::show() {
    auto* render = scene().service<engine::RenderSettings>();
    auto* audio = scene().service<engine::AudioService>();
    if (qualityText && render) qualityText->text = "Quality: " + std::string(render->graphics().quality_name());
    if (soundText && audio) soundText->text = audio->device().master_volume() > 0.0f ? "Sound: On" : "Sound: Off";
}

void PauseSettings::describe(engine::TypeBuilder<PauseSettings>& t) {
    t.field("qualityText", &PauseSettings::qualityText);
    t.field("soundText", &PauseSettings::soundText);
    t.op("SetQuality", &PauseSettings::SetQuality);
    t.op("SoundOn", &PauseSettings::SoundOn);
    t.op("SoundOff", &PauseSettings::SoundOff);
}

} // namespace game::pause
