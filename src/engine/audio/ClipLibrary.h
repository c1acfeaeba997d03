#pragma once
// The clips, synthesised from their recipes on first use and kept for the rest of the process:
// a recipe always makes the same clip, so every device and every engine of the process shares
// the one made first (tests and benchmarks make many engines; a scene load makes no clip twice).
#include <atomic>
#include <string_view>

#include "engine/audio/Clip.h"

namespace engine {

class ClipLibrary {
public:
    /// The clip of recipe `name`, made now if it is new; nullptr for a name no recipe has.
    /// The pointer stays valid until the process ends.
    const Clip* get(std::string_view name);
    /// Makes every clip not made yet (so no first play has to wait for it), one after the other
    /// until `stop` is set.
    void preload(const std::atomic<bool>& stop);
};

} // namespace engine
