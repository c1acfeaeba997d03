/*
 * Computes a voice's gain, pitch, loop flag and direction from a source's fields and the ear,
 * limiting the numeric fields first so that NaN or out-of-range settings still give usable values.
 */
#include "engine/audio/Hearing.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace engine {
namespace {

float limited(float v, float lo, float hi, float if_nan) { return std::isnan(v) ? if_nan : std::clamp(v, lo, hi); }

// With limits 1 and 500, distance 4 gives 1 / 4 = 0.25 and distance 1000 gives 1 / 500 = 0.002.
// Keeping hi at or above lo is what std::clamp requires.
float roll_off(float distance, float min_distance, float max_distance) {
    float lo = std::max(limited(min_distance, 0.01f, 1e6f, 1.0f), 0.01f);
    float hi = std::max(limited(max_distance, 0.01f, 1e6f, lo), lo);
    return lo / std::clamp(distance, lo, hi);
}

/// Straight ahead when the mix of 2D and 3D directions leaves no direction to speak of.
vec3 unit_or_ahead(vec3 v) {
    float n = glm::length(v);
    return n > 1e-4f ? v / n : kForward;
}

} // namespace

VoiceParams hear(const AudioSource& source, vec3 where, const Ear& ear) {
    vec3 offset = glm::inverse(ear.rotation) * (where - ear.position);
    float blend = limited(source.spatialBlend, 0.0f, 1.0f, 0.0f);
    float distance_gain = roll_off(glm::length(offset), source.minDistance, source.maxDistance);
    VoiceParams p;
    // A distance gain of 0.25 at blend 0.5 gives 1 - 0.75 * 0.5 = 0.625.
    p.gain = source.mute ? 0.0f : limited(source.volume, 0.0f, 1.0f, 0.0f) * (1.0f + (distance_gain - 1.0f) * blend) * ear.volume;
    p.pitch = limited(source.pitch, 0.0f, kMaxPitch, 1.0f);
    p.loop = source.loop;
    p.direction = unit_or_ahead(kForward + (unit_or_ahead(offset) - kForward) * blend);
    return p;
}

} // namespace engine
