#pragma once
// Shared sizing of the two round shapes that run along one axis (capsule, cylinder).
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

struct AxialSize {
    float radius = 0.0f;  ///< m, after scale
    float height = 0.0f;  ///< full length along the axis (m), after scale
};

/// Radius scaled by the larger of the two cross scales, height by the scale along the axis.
AxialSize scale_axial(float radius, float height, ShapeAxis axis, vec3 scale, float min_extent);

} // namespace engine
