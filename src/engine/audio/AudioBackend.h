#pragma once
// What makes the sound: a fixed set of voice slots, each playing one clip. The engine keeps what
// is heard (which clip, where in it, how loud) in its own voice table, the same whatever the
// backend; a backend only turns that into sound. The silent one does nothing; the OpenAL one
// plays on the sound card or mixes into a WAV file.
#include "engine/audio/Clip.h"
#include "engine/core/Math.h"

namespace engine {

/// Voice slots of a device: sounds that can play at once.
inline constexpr int kVoiceCount = 64;

/// How one voice is heard in the next block.
struct VoiceParams {
    float gain = 1.0f;     ///< linear, after volume, mute and distance (0..1)
    float pitch = 1.0f;    ///< playback rate factor (0..kMaxPitch)
    bool loop = false;     ///< the clip repeats
    vec3 direction = kForward; ///< unit vector from the listener in its own frame (x right, y up, z forward)
};

/// Fastest playback rate a voice is given.
inline constexpr float kMaxPitch = 4.0f;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// "silent", "openal" or "openal-wav", for logs.
    virtual const char* name() const = 0;
    /// Starts `clip` from its beginning on slot `voice` (0 <= voice < kVoiceCount).
    virtual void start(int voice, const Clip& clip, const VoiceParams& params) = 0;
    /// Changes how the sound on `voice` is heard, from the next block on.
    virtual void update(int voice, const VoiceParams& params) = 0;
    /// Silences `voice`.
    virtual void stop(int voice) = 0;
    /// Mixes the next `frames` sample frames (a WAV writer's block; a sound card mixes by itself).
    virtual void render(int frames) = 0;
    /// Silences everything at once (true) or lets it be heard again, between engine frames (the
    /// window is away and no frame runs to change the voices).
    virtual void hold(bool) {}
};

/// The backend of muted and headless runs: every voice is kept by the engine, none is heard.
class SilentBackend final : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    void start(int, const Clip&, const VoiceParams&) override {}
    void update(int, const VoiceParams&) override {}
    void stop(int) override {}
    void render(int) override {}
};

} // namespace engine
