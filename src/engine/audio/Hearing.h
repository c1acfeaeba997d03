#pragma once
// How a source is heard from the listener: distance roll-off and direction, blended between 2D
// and 3D by the source's spatialBlend.
#include "engine/audio/AudioBackend.h"
#include "engine/core/Math.h"

namespace engine {

class AudioSource;

/// The world pose of the active listener.
struct Ear {
    vec3 position{0.0f};             ///< world position (m)
    quat rotation{1.0f, 0.0f, 0.0f, 0.0f}; ///< world rotation
    float volume = 1.0f;             ///< the player's master volume (0..1), on every source
};

/// `source`, at world position `where`, as `ear` hears it. In 3D the gain falls as
/// minDistance / distance between minDistance and maxDistance (1 nearer, constant farther).
VoiceParams hear(const AudioSource& source, vec3 where, const Ear& ear);

} // namespace engine
