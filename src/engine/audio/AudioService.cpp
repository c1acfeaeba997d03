/*
 * Drives one scene's sound through each frame: the late update places the ear before the sources
 * recompute their voices against it, and the frame end then mixes with those values.
 */
#include "engine/audio/AudioService.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Node.h"

namespace engine {

AudioService::AudioService(Scene& scene, std::shared_ptr<AudioDevice> device)
    : scene_(&scene), device_(std::move(device)) {}

void AudioService::remove(AudioSource& s) { std::erase(sources_, &s); }
void AudioService::remove(AudioListener& l) { std::erase(listeners_, &l); }

void AudioService::place_ear() {
    // With no listener the scene is heard from the world origin, looking along +z.
    ear_ = {};
    // Muting zeroes only the ear's volume, so the stored master volume returns when the mute is
    // lifted.
    ear_.volume = device_->muted() ? 0.0f : device_->master_volume();
    // The listener registered first wins among those active and enabled.
    for (AudioListener* l : listeners_)
        if (l->active_and_enabled()) {
            ear_.position = l->node().position();
            ear_.rotation = l->node().rotation();
            return;
        }
}

void AudioService::on_late_update() {
    place_ear();
    for (AudioSource* s : sources_) s->sync();
}

void AudioService::on_frame_end() { device_->advance(scene_->engine().time().frame_delta); }

} // namespace engine
