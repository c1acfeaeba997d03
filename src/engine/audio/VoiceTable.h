#pragma once
// The voices of a device and what each would be heard playing: clip, playhead, gain, pitch,
// loop. Playheads move with the mixed output, so a headless run knows to the sample when a clip
// ends. Fixed size: starting, updating and stopping voices never allocates.
#include <array>
#include <bit>
#include <cstdint>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// A voice handle; stale once its voice has stopped (generation 0 is never used).
struct VoiceId {
    std::uint16_t slot = 0;       ///< index in the table
    std::uint16_t generation = 0; ///< which use of the slot; 0: none
};

struct Voice {
    const Clip* clip = nullptr;  ///< what it plays
    const void* owner = nullptr; ///< the source that started it
    bool one_shot = false;       ///< started by play_one_shot: never loops, its own volume scale
    float scale = 1.0f;          ///< volume scale of a one-shot
    double time = 0.0;           ///< playhead (s of clip)
    VoiceParams params;          ///< as last sent to the backend
    std::uint16_t generation = 0; ///< bumped at every start
    bool busy = false;            ///< it plays
};

class VoiceTable {
public:
    explicit VoiceTable(AudioBackend& backend) : backend_(&backend) {}

    /// Starts `clip` for `owner`; an invalid id when every voice is busy (logged the first time).
    VoiceId start(const void* owner, const Clip& clip, bool one_shot, float scale, const VoiceParams& params);
    /// Stops the voice, if it still plays.
    void stop(VoiceId id);
    /// Stops every voice of `owner`.
    void stop_all_of(const void* owner);
    /// Sends `params` to every voice of `owner`; one-shots take their scale and never loop.
    void update_all_of(const void* owner, const VoiceParams& params);
    /// The voice while it plays, else nullptr.
    const Voice* find(VoiceId id) const;
    /// One-shots of `owner` that play.
    int one_shots_of(const void* owner) const;
    /// Something of `owner` plays.
    bool owns_any(const void* owner) const;
    /// Voices that play.
    int busy_count() const;
    /// Moves every playhead on by `seconds` of output; a clip that does not loop ends at its end.
    void advance(double seconds);

private:
    void release(Voice& v, int slot);
    /// Calls `f(voice, slot)` for each voice that plays, by slot: most sources own none, so
    /// the sources' per-frame questions look at the few that play, not at every slot.
    template <class F> void each_busy(F&& f) {
        for (std::uint64_t left = busy_; left; left &= left - 1) {
            const int slot = std::countr_zero(left);
            f(voices_[std::size_t(slot)], slot);
        }
    }
    template <class F> void each_busy(F&& f) const { const_cast<VoiceTable*>(this)->each_busy(f); }

    static_assert(kVoiceCount <= 64, "busy_ has a bit a voice");
    AudioBackend* backend_;
    std::array<Voice, kVoiceCount> voices_{};
    std::uint64_t busy_ = 0; ///< bit i: voices_[i].busy
    bool told_full_ = false;
};

} // namespace engine
