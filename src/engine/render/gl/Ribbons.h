#pragma once
// Line renderers as ribbons that face the camera: each point gets two vertices spread across
// the line (perpendicular to it and to the view), the width interpolated along the line's length.
// The points and lengths of a line are worked out in lists kept from one line to the next, so
// drawing the ropes every frame takes no heap.
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/gl/MeshData.h"

namespace engine::gl {

class Ribbons {
public:
    /// Appends the ribbon of `line` seen from `eye` to `out` (world space).
    void add(const LineRenderer& line, vec3 eye, MeshData& out);

private:
    std::vector<vec3> points_; // the line's points in world space
    std::vector<float> along_; // length along the line to each point, m
};

} // namespace engine::gl
