#pragma once
// Vertex data of the primitive meshes: positions, normals and texture coordinates, triangles
// wound clockwise seen from outside (the front face in the left-handed world).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace engine::gl {

struct Vertex {
    vec3 position;
    vec3 normal;
    vec2 uv;
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Adds a quad a-b-c-d (clockwise seen from the front) with one normal.
    void add_quad(vec3 a, vec3 b, vec3 c, vec3 d, vec2 uv_size = vec2(1.0f));
};

/// The vertex data of `shape` (sizes as MeshShape describes).
MeshData make_mesh(MeshShape shape);

} // namespace engine::gl
