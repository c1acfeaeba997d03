/*
 * Turns a source's fields into voices in the device's shared table. Starting looks the clip up by
 * name, works out how it is heard from the current ear and gets back a voice id. The id in main_
 * sets the clip of play() apart from one-shots, which are reached only through their owner.
 * Creation has to find the audio service first, because the other methods get to the device
 * through it.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip);
    t.field("volume", &AudioSource::volume);
    t.field("pitch", &AudioSource::pitch);
    t.field("loop", &AudioSource::loop);
    t.field("playOnAwake", &AudioSource::playOnAwake);
    t.field("spatialBlend", &AudioSource::spatialBlend);
    t.field("minDistance", &AudioSource::minDistance);
    t.field("maxDistance", &AudioSource::maxDistance);
    t.field("mute", &AudioSource::mute);
    t.op("play", &AudioSource::play);
    t.op("stop", &AudioSource::stop);
    t.op("set_pitch", &AudioSource::set_pitch);
    t.op("set_volume", &AudioSource::set_volume);
}

void AudioSource::on_create() {
    audio_ = scene().service<AudioService>();
    if (audio_) audio_->add(*this);
    else Log::write("AudioSource on " + object().path() + ": this engine has no sound (call register_audio first); it stays silent");
}

void AudioSource::on_enable() {
    if (playOnAwake) play();
}

void AudioSource::on_disable() { stop(); }

void AudioSource::on_destroy() {
    if (!audio_) return;
    // Voices are tied to this source by its address, so they must end before the object does.
    stop();
    audio_->remove(*this);
}

bool AudioSource::can_play() const { return audio_ && active_and_enabled(); }

// Callers check can_play() first, since audio_ is used here without a test. A failed lookup
// returns a default id, and play_one_shot() counts a start only if the generation is not 0.
VoiceId AudioSource::start(const AudioClip& what, bool one_shot, float scale) {
    AudioDevice& device = audio_->device();
    const Clip* c = device.clips().get(what.name);
    if (!c) {
        if (!what.empty()) Log::write("AudioSource on " + object().path() + ": no clip is called \"" + what.name + "\"");
        return {};
    }
    return device.voices().start(this, *c, one_shot, scale, hear(*this, node().position(), audio_->ear()));
}

void AudioSource::play() {
    if (!can_play()) return;
    // Stops just the earlier main voice, so a repeated play() restarts the clip instead of
    // layering it.
    audio_->device().voices().stop(main_);
    main_ = start(clip, false, 1.0f);
}

void AudioSource::stop() {
    if (!audio_) return;
    audio_->device().voices().stop_all_of(this);
    main_ = {};
}

void AudioSource::play_one_shot(const AudioClip& one, float volume_scale) {
    if (!can_play()) return;
    // NaN and negative scales become 0, but there is no upper limit: 1.5 stays 1.5.
    float scale = std::isnan(volume_scale) ? 0.0f : std::max(volume_scale, 0.0f);
    if (start(one, true, scale).generation != 0) ++one_shots_started_;
}

bool AudioSource::is_playing() const { return audio_ && audio_->device().voices().find(main_); }

// Runs after the ear is placed; the ownership test spares sources without voices the hearing
// calculation.
void AudioSource::sync() {
    VoiceTable& voices = audio_->device().voices();
    if (voices.owns_any(this)) voices.update_all_of(this, hear(*this, node().position(), audio_->ear()));
}

SourceState AudioSource::state() const {
    SourceState s;
    s.loop = loop;
    s.volume = volume;
    s.pitch = pitch;
    s.position = node().position();
    s.one_shots_started = one_shots_started_;
    if (!audio_) return s;
    // Gain and direction are worked out even when nothing plays.
    VoiceParams heard = hear(*this, s.position, audio_->ear());
    s.gain = heard.gain;
    s.direction = heard.direction;
    s.one_shots_playing = audio_->device().voices().one_shots_of(this);
    if (const Voice* v = audio_->device().voices().find(main_)) {
        s.playing = true;
        s.clip = v->clip->name;
        s.time = v->time;
    }
    return s;
}

} // namespace engine
