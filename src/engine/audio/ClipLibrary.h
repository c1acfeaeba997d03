#pragma once
// The clips of one audio device, synthesised from their recipes on first use and kept.
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/Clip.h"

namespace engine {

class ClipLibrary {
public:
    /// The clip of recipe `name`, made now if it is new; nullptr for a name no recipe has.
    /// The pointer stays valid for the library's life.
    const Clip* get(std::string_view name);
    /// Makes every clip now (so no first play has to wait for it).
    void preload();

private:
    std::map<std::string, Clip, std::less<>> clips_;
};

} // namespace engine
