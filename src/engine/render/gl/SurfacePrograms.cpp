#include "engine/render/gl/SurfacePrograms.h"

#include <algorithm>

namespace engine::gl {

bool SurfacePrograms::build(std::string& error) {
    for (std::size_t i = 0; i < variants_.size(); ++i) {
        int shadows = i < kSlots.size() ? 0 : 1, slots = kSlots[i % kSlots.size()];
        std::string defines = "#define SHADOWS " + std::to_string(shadows) + "\n#define LAMPS " + std::to_string(slots);
        if (!variants_[i].program.build("surface", shaders::kSurfaceVertex, shaders::kSurfaceFragment, error, defines))
            return false;
    }
    return true;
}

bool SurfacePrograms::use(bool shadows, int lamps) {
    auto slot = std::lower_bound(kSlots.begin(), kSlots.end(), std::min(lamps, kSlots.back()));
    auto index = static_cast<std::size_t>(slot - kSlots.begin()) + (shadows ? kSlots.size() : 0);
    Variant& v = variants_[index];
    current_slots_ = *slot;
    v.program.use();
    current_ = &v.program;
    bool first = v.frame != frame_;
    v.frame = frame_;
    return first;
}

} // namespace engine::gl
