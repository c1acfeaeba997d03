/*
 * Keeps the quality level within its range, so that the name lookup can index its table directly.
 */
#include "engine/render/GraphicsSettings.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void GraphicsSettings::set_quality(int level) {
    if (level < kLow || level > kHigh)
        Log::write("graphics quality " + std::to_string(level) + " is not one of 0, 1, 2; using the nearest");
    // A level of 7 is stored as 2 and -1 as 0.
    quality_ = std::clamp(level, kLow, kHigh);
}

std::string_view GraphicsSettings::quality_name() const {
    static constexpr std::string_view names[] = {"Low", "Medium", "High"};
    return names[quality_];
}

} // namespace engine
