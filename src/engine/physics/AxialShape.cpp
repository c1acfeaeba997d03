/*
 * Sizes a capsule or cylinder from its scale, keeping both results at min_extent or more.
 */
#include "engine/physics/AxialShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

AxialSize scale_axial(float radius, float height, ShapeAxis axis, vec3 scale, float min_extent) {
    int a = static_cast<int>(axis);
    float along = scale[a];
    // For axis index 1 the cross scales are 2 and 0.
    float across = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
    return {std::max(std::fabs(radius) * across, min_extent), std::max(std::fabs(height) * along, min_extent)};
}

} // namespace engine
