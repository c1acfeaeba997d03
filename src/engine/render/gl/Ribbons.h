#pragma once
// Line renderers as ribbons that face the camera: each point gets two vertices spread across
// the line (perpendicular to it and to the view), the width interpolated along the line's length.
#include "engine/render/LineRenderer.h"
#include "engine/render/gl/MeshData.h"

namespace engine::gl {

/// Appends the ribbon of `line` seen from `eye` to `out` (world space).
void add_ribbon(const LineRenderer& line, vec3 eye, MeshData& out);

} // namespace engine::gl
