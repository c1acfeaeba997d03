/*
 * Turns a model reference into the meshes, transforms and materials to draw. get uploads a model's
 * parts once and caches a list for each node asked for, so later calls are two map lookups. The
 * lists point into the model and its uploaded meshes, so both must outlive them.
 */
#include "engine/render/gl/ModelMeshes.h"

namespace engine::gl {

const ModelMeshes::Node& ModelMeshes::get(const ModelRef& ref) {
    auto found = models_.find(ref.model.get());
    Uploaded& u = found != models_.end() ? found->second : upload(*ref.model);
    auto node = u.nodes.find(ref.node);
    if (node != u.nodes.end()) return node->second;
    // A std::map never moves its elements, so references returned earlier stay valid as nodes and
    // models are added.
    Node& n = u.nodes[ref.node];
    n.radius = ref.model->radius(ref.node);
    n.parts = drawn(u, *ref.model, ref.model->placed(ref.node));
    n.coarse = drawn(u, *ref.model, ref.model->coarse_placed(ref.node));
    return n;
}

std::vector<ModelMeshes::Drawn> ModelMeshes::drawn(const Uploaded& u, const Model& model, const std::vector<Model::Placed>& placed) {
    std::vector<Drawn> out;
    for (const Model::Placed& p : placed) {
        const Model::Part& part = model.parts()[static_cast<std::size_t>(p.part)];
        out.push_back({u.meshes[static_cast<std::size_t>(p.part)].get(), p.transform,
                       &model.materials()[static_cast<std::size_t>(part.material)]});
    }
    return out;
}

ModelMeshes::Uploaded& ModelMeshes::upload(const Model& model) {
    Uploaded& u = models_[&model];
    MeshData data;
    // Keeps the order of the model's parts, because drawn uses one part index for both lists.
    for (const Model::Part& part : model.parts()) {
        data.vertices = part.vertices;
        data.indices = part.indices;
        u.meshes.push_back(std::make_unique<GpuMesh>());
        u.meshes.back()->upload(data);
    }
    return u;
}

} // namespace engine::gl
