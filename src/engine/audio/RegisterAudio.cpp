#include "engine/audio/RegisterAudio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VolumeByPitch.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Registry.h"

namespace engine {

void register_audio(Engine& engine, const AudioSettings& settings) {
    // Every scene's service shares the device; the last one to go (with the engine) closes it.
    auto device = std::make_shared<AudioDevice>(settings);
    engine.add_service_factory([device](Scene& scene) { return std::make_unique<AudioService>(scene, device); });
    engine.registry().add<AudioSource>("AudioSource");
    engine.registry().add<AudioListener>("AudioListener");
    engine.registry().add<VolumeByPitch>("VolumeByPitch");
}

} // namespace engine
