#pragma once
// The values of one draw packed as the surface and text programs take them (u_draw, see
// Shaders.cpp): one uniform upload a draw.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/gl/ShaderProgram.h"

namespace engine::gl {

/// How a surface looks in one draw.
struct SurfaceLook {
    vec4 uv_transform{1.0f, 1.0f, 0.0f, 0.0f}; ///< texture tiling (xy) and offset (zw)
    vec3 albedo{1.0f};                         ///< linear
    float layer = 0.0f;                        ///< texture layer
    vec3 emission{0.0f};                       ///< linear; zero while off
    float metallic = 0.0f;                     ///< 0..1
    float roughness = 0.6f;                    ///< 0..1
};

struct DrawValues {
    static constexpr int kVectors = 11;  ///< vec4s a draw's values take
    static constexpr int kInstances = 16; ///< draws one instanced call takes: 176 vectors, within any GL 3.3 vertex stage
    std::array<vec4, kVectors> packed{};

    /// A draw of `model` (normals turned by `normal_matrix`) looking like `look`.
    DrawValues(const mat4& model, const glm::mat3& normal_matrix, const SurfaceLook& look);
    /// Whether the draw whose values start at `values` takes a texture (layer 0 is "none").
    static bool textured(const vec4* values) { return values[8].w > 0.0f; }
    /// Sets u_draw of `program` (in use).
    void apply(ShaderProgram& program) const { apply(program, packed.data(), 1); }
    /// Sets u_draw of `program` (in use) to the `count` draws' values from `first`, one after
    /// the other (instance i's at i * kVectors).
    static void apply(ShaderProgram& program, const vec4* first, int count);
};

} // namespace engine::gl
