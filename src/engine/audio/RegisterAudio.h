#pragma once
// Sound for an engine: the engine-wide device (kept across scene loads), the per-scene service
// that every new scene gets, and the AudioSource and AudioListener components. Call once per
// engine, before its first scene.
#include "engine/audio/AudioSettings.h"

namespace engine {

class Engine;

void register_audio(Engine& engine, const AudioSettings& settings);

} // namespace engine
