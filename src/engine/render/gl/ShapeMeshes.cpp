/*
 * Uploads the primitive meshes up front, then picks for each draw the one whose detail suits the
 * shape's size on screen.
 */
#include "engine/render/gl/ShapeMeshes.h"

namespace engine::gl {
namespace {

bool is_round(MeshShape shape) {
    return shape == MeshShape::Cylinder || shape == MeshShape::Sphere || shape == MeshShape::Capsule;
}

} // namespace

void ShapeMeshes::create() {
    for (int level = 0; level < kDetailLevels; ++level)
        for (auto& [shape, name] : EnumNames<MeshShape>::names)
            if (level == 0 || is_round(shape))
                levels_[static_cast<std::size_t>(level)][static_cast<std::size_t>(shape)].upload(make_mesh(shape, level));
}

const GpuMesh& ShapeMeshes::get(MeshShape shape, float pixel_radius, float tolerance) const {
    // Matches create(): a flat shape has only level 0 uploaded, so another level would give a mesh
    // nothing was uploaded to.
    int level = is_round(shape) ? detail_level(pixel_radius, tolerance) : 0;
    return levels_[static_cast<std::size_t>(level)][static_cast<std::size_t>(shape)];
}

} // namespace engine::gl
