#pragma once
// Vertex data of the primitive meshes: positions, normals and texture coordinates, triangles
// wound clockwise seen from outside (the front face in the left-handed world).
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshVertex.h"

namespace engine::gl {

using Vertex = MeshVertex;

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Adds a quad a-b-c-d (clockwise seen from the front) with one normal.
    void add_quad(vec3 a, vec3 b, vec3 c, vec3 d, vec2 uv_size = vec2(1.0f));
};

/// The plane is made of kPlaneTiles x kPlaneTiles tiles of two triangles each, tile after tile,
/// so a large ground can be drawn tile by tile with only the lights that reach each tile.
inline constexpr int kPlaneTiles = 8;
inline constexpr int kPlaneTileIndices = 6; ///< two triangles a tile
inline constexpr float kPlaneHalfSize = 5.0f; ///< half the plane's side, world units at scale 1

/// Segments around the round shapes (cylinder, sphere, capsule) at each level of detail,
/// finest first; boxes, planes and wedges look the same at every level.
inline constexpr std::array<int, 3> kRoundSegments = {32, 16, 8};
inline constexpr int kDetailLevels = static_cast<int>(kRoundSegments.size());
/// The coarsest level whose facets stay within `tolerance` pixels of the true outline of a
/// round shape whose bounding sphere spans `pixel_radius` pixels on screen.
int detail_level(float pixel_radius, float tolerance);
/// The vertex data of `shape` at detail `level` (sizes as MeshShape describes).
MeshData make_mesh(MeshShape shape, int level = 0);
/// Radius of a sphere about the node's origin that holds `shape` at scale 1, world units.
float bounding_radius(MeshShape shape);
/// Centre of plane tile `i` (row-major from -x, -z) at scale 1.
vec3 plane_tile_centre(int i);

} // namespace engine::gl
