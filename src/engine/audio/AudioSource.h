#pragma once
// A sound player on a scene object: one clip that play() starts (looping or not) and any number of
// one-shots on top that never cut it. Heard as 2D (the same everywhere) or placed in the world
// (3D), blended by spatialBlend. Volume and pitch may change every frame; the change is heard from
// that frame's mix on and costs no allocation.
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceTable.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Registry.h"

namespace engine {

class AudioService;

/// What a source would be heard playing now, the same with every backend.
struct SourceState {
    bool playing = false;       ///< the clip started by play() is sounding
    std::string_view clip;      ///< the clip play() started while it sounds, else empty
    double time = 0.0;          ///< its playhead (s of clip)
    bool loop = false;          ///< it repeats
    float volume = 1.0f;        ///< the source's volume (0..1)
    float pitch = 1.0f;         ///< the source's pitch
    float gain = 0.0f;          ///< what reaches the listener after mute, distance and blend (0..1)
    vec3 position{0.0f};        ///< world position (m)
    vec3 direction = kForward;  ///< where the clip is heard from, in the listener's frame (unit)
    int one_shots_started = 0;  ///< play_one_shot calls that found a voice, since creation
    int one_shots_playing = 0;  ///< one-shots sounding now
};

class AudioSource : public Component {
public:
    AudioClip clip;            ///< what play() starts
    float volume = 1.0f;       ///< linear gain (0..1)
    float pitch = 1.0f;        ///< playback rate: 2 is an octave up and twice as fast (0..4)
    bool loop = false;         ///< the clip started by play() repeats until stop(); may change while it plays
    bool playOnAwake = true;   ///< play() whenever the source becomes enabled on an active object
    float spatialBlend = 0.0f; ///< 0: heard the same everywhere (2D); 1: placed in the world (3D)
    float minDistance = 1.0f;  ///< 3D: full volume within this distance (m)
    float maxDistance = 500.0f;///< 3D: no quieter beyond this distance (m)
    bool mute = false;         ///< keeps playing, unheard

    /// Starts `clip` from its beginning (again, if it plays); does nothing while the source is
    /// disabled or its object inactive, or without a clip.
    void play();
    /// Stops the clip and every one-shot of this source.
    void stop();
    /// Plays `one` once at `volume_scale` of the source's volume, over whatever plays already.
    void play_one_shot(const AudioClip& one, float volume_scale = 1.0f);
    /// The clip started by play() is sounding (one-shots do not count).
    bool is_playing() const;
    /// For button bindings and scripts: the pitch field.
    void set_pitch(float p) { pitch = p; }
    /// For button bindings and scripts: the volume field.
    void set_volume(float v) { volume = v; }
    /// What a listener hears of this source now.
    SourceState state() const;

    static void describe(TypeBuilder<AudioSource>& t);
    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    friend class AudioService;
    /// Sends this frame's gain, pitch, loop and direction to the playing voices.
    void sync();
    bool can_play() const;
    VoiceId start(const AudioClip& what, bool one_shot, float scale);

    AudioService* audio_ = nullptr; // the scene's; it outlives every source of the scene
    VoiceId main_;
    int one_shots_started_ = 0;
};

} // namespace engine
