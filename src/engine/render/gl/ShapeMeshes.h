#pragma once
// The primitive meshes on the GPU, the round ones at every level of detail: a wheel far away
// takes a few dozen triangles instead of a few hundred (a software rasteriser sets up every
// triangle on the thread that draws).
#include <array>

#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/MeshData.h"

namespace engine::gl {

class ShapeMeshes {
public:
    /// Uploads every shape at every level (needs a current GL context).
    void create();
    /// The coarsest mesh of `shape` whose outline strays at most `tolerance` pixels from the
    /// true one, for a bounding sphere `pixel_radius` pixels wide on screen.
    const GpuMesh& get(MeshShape shape, float pixel_radius, float tolerance = 0.5f) const;

private:
    static constexpr std::size_t kShapes = std::size(EnumNames<MeshShape>::names);
    std::array<std::array<GpuMesh, kShapes>, kDetailLevels> levels_; // only level 0 of the flat shapes
};

} // namespace engine::gl
