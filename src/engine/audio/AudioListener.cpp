/*
 * Keeps the listener registered with its scene's audio service from creation to destruction;
 * without that service it does nothing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Scene.h"

namespace engine {

void AudioListener::on_create() {
    audio_ = scene().service<AudioService>();
    if (audio_) audio_->add(*this);
}

void AudioListener::on_destroy() {
    if (audio_) audio_->remove(*this);
}

} // namespace engine
