#pragma once
// The values of one draw packed as the surface and text programs take them (u_draw, see
// Shaders.cpp): one uniform upload a draw.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/gl/ShaderProgram.h"

namespace engine::gl {

struct DrawValues {
    std::array<vec4, 10> packed{};

    /// A draw of `model` (normals turned by `normal_matrix`) with linear `albedo`, texture
    /// `layer` placed by `uv_transform` (tiling xy, offset zw) and linear `emission`.
    DrawValues(const mat4& model, const glm::mat3& normal_matrix, vec4 uv_transform, vec3 albedo, float layer, vec3 emission);
    /// Sets u_draw of `program` (in use).
    void apply(ShaderProgram& program) const;
};

} // namespace engine::gl
