/*
 * Hands out a fixed set of voice slots and mirrors on the engine side what the backend plays.
 * start takes the lowest free slot and returns a handle of slot and generation; busy_ repeats the
 * busy flags as bits, so both must change together, as they do in start and release. Playheads
 * move only in advance, which also frees voices whose clip has ended.
 */
#include "engine/audio/VoiceTable.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// What a voice is sent: a one-shot plays once at its own scale of the source's gain.
VoiceParams for_voice(const Voice& v, VoiceParams p) {
    if (v.one_shot) {
        p.gain *= v.scale;
        p.loop = false;
    }
    return p;
}

} // namespace

VoiceId VoiceTable::start(const void* owner, const Clip& clip, bool one_shot, float scale, const VoiceParams& params) {
    for (int slot = 0; slot < kVoiceCount; ++slot) {
        Voice& v = voices_[std::size_t(slot)];
        if (v.busy) continue;
        // Wraps from 0xFFFF to 1, skipping 0, which marks an invalid handle. The new number makes
        // handles to the slot's earlier use fail in find.
        std::uint16_t generation = std::uint16_t(v.generation == 0xFFFF ? 1 : v.generation + 1);
        v = Voice{&clip, owner, one_shot, scale, 0.0, {}, generation, true};
        v.params = for_voice(v, params);
        busy_ |= std::uint64_t(1) << slot;
        backend_->start(slot, clip, v.params);
        return {std::uint16_t(slot), generation};
    }
    if (!told_full_)
        Log::write("sound: all " + std::to_string(kVoiceCount) + " voices are busy; \"" + clip.name +
                   "\" is not played (later refusals are not logged)");
    told_full_ = true;
    return {};
}

const Voice* VoiceTable::find(VoiceId id) const {
    if (id.generation == 0 || id.slot >= kVoiceCount) return nullptr;
    const Voice& v = voices_[id.slot];
    return v.busy && v.generation == id.generation ? &v : nullptr;
}

void VoiceTable::release(Voice& v, int slot) {
    backend_->stop(slot);
    v.busy = false;
    v.owner = nullptr;
    busy_ &= ~(std::uint64_t(1) << slot);
}

void VoiceTable::stop(VoiceId id) {
    // A stale handle does nothing here, so it can't cut off a later sound in the same slot.
    if (find(id)) release(voices_[id.slot], id.slot);
}

void VoiceTable::stop_all_of(const void* owner) {
    // Releasing inside the loop is fine: each_busy walks a copy of the mask taken at the start.
    each_busy([&](Voice& v, int slot) {
        if (v.owner == owner) release(v, slot);
    });
}

void VoiceTable::update_all_of(const void* owner, const VoiceParams& params) {
    each_busy([&](Voice& v, int slot) {
        if (v.owner != owner) return;
        // Scales the source's fresh params, not the stored ones, so a one-shot's scale is applied
        // once however often this runs.
        v.params = for_voice(v, params);
        backend_->update(slot, v.params);
    });
}

int VoiceTable::one_shots_of(const void* owner) const {
    int n = 0;
    each_busy([&](const Voice& v, int) { n += v.owner == owner && v.one_shot; });
    return n;
}

bool VoiceTable::owns_any(const void* owner) const {
    bool any = false;
    each_busy([&](const Voice& v, int) { any = any || v.owner == owner; });
    return any;
}

int VoiceTable::busy_count() const { return std::popcount(busy_); }

void VoiceTable::advance(double seconds) {
    each_busy([&](Voice& v, int slot) {
        double length = v.clip->seconds();
        // Pitch is a playback rate: 0.5 s of output at pitch 2 uses up 1 s of clip.
        v.time += seconds * v.params.pitch;
        if (v.time < length) return;
        // A loop keeps its overshoot: 2.3 s in a 1 s clip becomes 0.3 s. An empty clip is released
        // even when looping, as fmod by zero gives NaN.
        if (v.params.loop && length > 0.0) v.time = std::fmod(v.time, length);
        else release(v, slot);
    });
}

} // namespace engine
