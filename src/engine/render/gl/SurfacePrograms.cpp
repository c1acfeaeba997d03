/*
 * Picks the surface shader variant for each draw and compiles it on first use. A variant's index
 * encodes its shadow, texture and lamp choices; use() packs it and build_variant() unpacks it, so
 * both must change together. Variant 0 stands in for those that fail, so build() comes first.
 */
#include "engine/render/gl/SurfacePrograms.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::gl {

bool SurfacePrograms::build(std::string& error) { return build_variant(0, error); }

bool SurfacePrograms::build_variant(std::size_t i, std::string& error) {
    // With five slot steps, index 13 means shadows (13 / 10 = 1), no texture (13 / 5 % 2 = 0) and
    // 16 lamps (13 % 5 = 3).
    std::size_t shadows = i / (2 * kSlots.size()), textured = i / kSlots.size() % 2;
    int slots = kSlots[i % kSlots.size()];
    std::string defines = "#define SHADOWS " + std::to_string(shadows) + "\n#define TEXTURED " + std::to_string(textured) +
                          "\n#define LAMPS " + std::to_string(slots);
    variants_[i].built = variants_[i].program.build("surface", shaders::kSurfaceVertex, shaders::kSurfaceFragment, error, defines);
    return variants_[i].built;
}

SurfacePrograms::Variant& SurfacePrograms::variant(std::size_t i) {
    if (variants_[i].built) return variants_[i];
    // Remembering the failure avoids a new compile and log line at every draw.
    if (variants_[i].broken) return variants_[0];
    // Made on first use: a scene needs only a few of them, and compiling is much of the start-up.
    std::string error;
    if (build_variant(i, error)) return variants_[i];
    variants_[i].broken = true;
    Log::write("surface shader variant " + std::to_string(i) + " failed, drawing without its lamps: " + error);
    return variants_[0];
}

bool SurfacePrograms::use(bool shadows, bool textured, int lamps) {
    // Takes the first step that is large enough: 10 lamps get 16 slots. The min keeps the search
    // from running past the end.
    auto slot = std::lower_bound(kSlots.begin(), kSlots.end(), std::min(lamps, kSlots.back()));
    auto index = static_cast<std::size_t>(slot - kSlots.begin()) + (textured ? kSlots.size() : 0) + (shadows ? 2 * kSlots.size() : 0);
    Variant& v = variant(index);
    current_slots_ = &v == &variants_[0] ? 0 : *slot;
    v.program.use();
    current_ = &v.program;
    bool first = v.frame != frame_;
    v.frame = frame_;
    return first;
}

} // namespace engine::gl
