#include "engine/render/Model.h"

#include <algorithm>

namespace engine {

Model::Model(std::vector<Node> nodes, std::vector<Part> parts, std::vector<Material> materials)
    : nodes_(std::move(nodes)), parts_(std::move(parts)), materials_(std::move(materials)) {
    if (materials_.empty()) materials_.emplace_back();
}

int Model::find(std::string_view name) const {
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Model::below(int node, int ancestor) const {
    for (int n = node; n >= 0; n = nodes_[static_cast<std::size_t>(n)].parent)
        if (n == ancestor) return true;
    return ancestor < 0;
}

std::vector<Model::Placed> Model::placed(int node) const {
    std::vector<Placed> out;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (!below(static_cast<int>(i), node)) continue;
        mat4 m(1.0f); // from node i up to (not including) `node`
        for (int n = static_cast<int>(i); n != node && n >= 0; n = nodes_[static_cast<std::size_t>(n)].parent)
            m = nodes_[static_cast<std::size_t>(n)].local * m;
        for (int p : nodes_[i].parts) out.push_back({p, m});
    }
    return out;
}

float Model::radius(int node) const {
    float r = 0.0f;
    for (const Placed& p : placed(node))
        for (const MeshVertex& v : parts_[static_cast<std::size_t>(p.part)].vertices)
            r = std::max(r, glm::length(vec3(p.transform * vec4(v.position, 1.0f))));
    return r;
}

} // namespace engine
