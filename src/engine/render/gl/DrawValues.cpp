#include "engine/render/gl/DrawValues.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

DrawValues::DrawValues(const mat4& model, const glm::mat3& normal_matrix, vec4 uv_transform, vec3 albedo, float layer,
                       vec3 emission) {
    for (int c = 0; c < 4; ++c) packed[static_cast<std::size_t>(c)] = model[c];
    for (int c = 0; c < 3; ++c) packed[static_cast<std::size_t>(4 + c)] = vec4(normal_matrix[c], 0.0f);
    packed[7] = uv_transform;
    packed[8] = vec4(albedo, layer);
    packed[9] = vec4(emission, 0.0f);
}

void DrawValues::apply(ShaderProgram& p) const {
    glUniform4fv(p.location("u_draw"), static_cast<GLsizei>(packed.size()), glm::value_ptr(packed[0]));
}

} // namespace engine::gl
