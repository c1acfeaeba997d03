/*
 * Packs the matrices and look of a draw into vec4s at fixed places and uploads one or more such
 * blocks as one uniform array.
 */
#include "engine/render/gl/DrawValues.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

DrawValues::DrawValues(const mat4& model, const glm::mat3& normal_matrix, const SurfaceLook& look) {
    for (int c = 0; c < 4; ++c) packed[static_cast<std::size_t>(c)] = model[c];
    for (int c = 0; c < 3; ++c) packed[static_cast<std::size_t>(4 + c)] = vec4(normal_matrix[c], 0.0f);
    packed[7] = look.uv_transform;
    // The layer has to stay in w of vector 8, where textured() looks for it.
    packed[8] = vec4(look.albedo, look.layer);
    packed[9] = vec4(look.emission, 0.0f);
    packed[10] = vec4(look.metallic, look.roughness, 0.0f, 0.0f);
}

void DrawValues::apply(ShaderProgram& p, const vec4* first, int count) {
    glUniform4fv(p.location("u_draw"), static_cast<GLsizei>(count * kVectors), glm::value_ptr(*first));
}

} // namespace engine::gl
