#include "engine/render/gl/ModelMeshes.h"

namespace engine::gl {

const ModelMeshes::Node& ModelMeshes::get(const ModelRef& ref) {
    auto found = models_.find(ref.model.get());
    Uploaded& u = found != models_.end() ? found->second : upload(*ref.model);
    auto node = u.nodes.find(ref.node);
    if (node != u.nodes.end()) return node->second;
    Node& n = u.nodes[ref.node];
    n.radius = ref.model->radius(ref.node);
    for (const Model::Placed& p : ref.model->placed(ref.node)) {
        const Model::Part& part = ref.model->parts()[static_cast<std::size_t>(p.part)];
        n.parts.push_back({u.meshes[static_cast<std::size_t>(p.part)].get(), p.transform,
                           &ref.model->materials()[static_cast<std::size_t>(part.material)]});
    }
    return n;
}

ModelMeshes::Uploaded& ModelMeshes::upload(const Model& model) {
    Uploaded& u = models_[&model];
    MeshData data;
    for (const Model::Part& part : model.parts()) {
        data.vertices = part.vertices;
        data.indices = part.indices;
        u.meshes.push_back(std::make_unique<GpuMesh>());
        u.meshes.back()->upload(data);
    }
    return u;
}

} // namespace engine::gl
