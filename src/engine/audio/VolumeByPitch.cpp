/*
 * Maps the sibling AudioSource's pitch linearly to its volume, overwriting that volume on every
 * late update; with the default fields, pitch 1.5 gives volume 0.75. Without an AudioSource it
 * does nothing.
 */
#include "engine/audio/VolumeByPitch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

namespace engine {

void VolumeByPitch::late_update() {
    AudioSource* source = object().get_component<AudioSource>();
    if (!source) return;
    source->volume = lerp(idleVolume, fullVolume, inverse_lerp(idlePitch, fullPitch, source->pitch));
}

void VolumeByPitch::describe(TypeBuilder<VolumeByPitch>& t) {
    t.field("idlePitch", &VolumeByPitch::idlePitch);
    t.field("fullPitch", &VolumeByPitch::fullPitch);
    t.field("idleVolume", &VolumeByPitch::idleVolume);
    t.field("fullVolume", &VolumeByPitch::fullVolume);
}

} // namespace engine
