#pragma once
// A clip as components and scene files name it: the name of its recipe. A scene file that names
// no recipe is refused with the list of those there are.
#include <string>

#include "engine/scene/FieldCodec.h"

namespace engine {

struct AudioClip {
    std::string name; ///< recipe name ("horn", "engine_loop", ...); empty: no clip

    AudioClip() = default;
    AudioClip(std::string n) : name(std::move(n)) {}
    AudioClip(const char* n) : name(n) {}
    /// No clip is named.
    bool empty() const { return name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

/// A recipe name, or null for no clip.
template <> struct FieldCodec<AudioClip> {
    static const char* label() { return "clip name"; }
    static bool read(AudioClip& v, const json& j, LoadContext&, std::string& err);
    static json write(const AudioClip& v);
};

} // namespace engine
