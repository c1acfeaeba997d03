/*
 * Adds named nodes to a model and composes placement matrices that scale first, then rotate, then
 * translate.
 */
#include "ModelSource.h"

namespace modelgen {

MeshBuilder& ModelSource::node(const std::string& name, const mat4& f) {
    nodes.push_back({name, f, {}});
    return nodes.back().mesh;
}

mat4 frame(vec3 position, vec3 scale, vec3 degrees) {
    return glm::translate(mat4(1.0f), position) * glm::mat4_cast(engine::euler(degrees)) * glm::scale(mat4(1.0f), scale);
}

} // namespace modelgen
