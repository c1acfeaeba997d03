#pragma once
// The engine-wide sound output, kept across scene loads: the clips, the voice table and the
// backend chosen for the run. It owns the sample clock: each engine frame it mixes exactly that
// frame's samples and moves the playheads on by as much.
#include <atomic>
#include <cstdint>
#include <future>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/VoiceTable.h"

namespace engine {

class AudioDevice {
public:
    /// Chooses the backend: a WAV path gives the loopback writer; mute or headless the silent
    /// one; otherwise the sound card, or the silent one when there is none (each fall-back logged).
    explicit AudioDevice(const AudioSettings& settings);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// "silent", "openal" or "openal-wav".
    const char* backend_name() const { return backend_->name(); }
    /// The clips, made from their recipes.
    ClipLibrary& clips() { return clips_; }
    /// What plays now.
    VoiceTable& voices() { return voices_; }
    const VoiceTable& voices() const { return voices_; }
    /// Mixes the next `seconds` of output, then moves every playhead on by as much.
    void advance(double seconds);
    /// The player's master volume (0..1), heard on every source from the next frame on; it
    /// holds through scene loads.
    float master_volume() const { return master_volume_; }
    void set_master_volume(float volume);
    /// Sample frames mixed so far.
    std::int64_t frames_mixed() const { return frames_mixed_; }

    /// The player's mute switch: nothing is heard while on; the volume is kept.
    bool muted() const { return muted_; }
    void set_muted(bool on);
    /// Silences the output at once while the game stands still (the window is away), and lets
    /// it be heard again; the voices and the player's settings are left as they are.
    void hold(bool on) { backend_->hold(on); }

private:
    explicit AudioDevice(std::unique_ptr<AudioBackend> backend);

    ClipLibrary clips_;
    std::unique_ptr<AudioBackend> backend_;
    VoiceTable voices_;
    double clock_ = 0.0; // seconds of output asked for so far
    std::int64_t frames_mixed_ = 0;
    float master_volume_ = 1.0f;
    bool muted_ = false;
    std::atomic<bool> stop_preload_{false};
    std::future<void> preloaded_; // the clips made in the background (sounding backends only)
};

} // namespace engine
