/*
 * Answers questions about a model's node tree by following parent indices upwards until one is
 * negative. A negative node argument stands for the whole model. Collecting parts with their
 * transforms is the central step, and both the coarse variant and the radius build on it.
 */
#include "engine/render/Model.h"

#include <algorithm>

namespace engine {

Model::Model(std::vector<Node> nodes, std::vector<Part> parts, std::vector<Material> materials)
    : nodes_(std::move(nodes)), parts_(std::move(parts)), materials_(std::move(materials)) {
    // Guarantees at least one material, a default one if none came in.
    if (materials_.empty()) materials_.emplace_back();
}

int Model::find(std::string_view name) const {
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].name == name) return static_cast<int>(i);
    return -1;
}

// A node counts as below itself, and a negative ancestor matches every node.
bool Model::below(int node, int ancestor) const {
    for (int n = node; n >= 0; n = nodes_[static_cast<std::size_t>(n)].parent)
        if (n == ancestor) return true;
    return ancestor < 0;
}

bool Model::coarse(int node) const {
    for (int n = node; n >= 0; n = nodes_[static_cast<std::size_t>(n)].parent)
        if (nodes_[static_cast<std::size_t>(n)].name.ends_with(kCoarseSuffix)) return true;
    return false;
}

std::vector<Model::Placed> Model::coarse_placed(int node) const {
    if (node >= 0) {
        int copy = find(nodes_[static_cast<std::size_t>(node)].name + std::string(kCoarseSuffix));
        return copy >= 0 ? placed(copy) : std::vector<Placed>{};
    }
    std::vector<Placed> out;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        // A coarse node inside another coarse one is skipped, because the outer one's placed()
        // call already returns its parts.
        if (!n.name.ends_with(kCoarseSuffix) || (n.parent >= 0 && coarse(n.parent))) continue;
        // placed() leaves out node i's own matrix, so this chain starts with i itself and
        // multiplies each parent on the left up to the root.
        mat4 to_origin(1.0f);
        for (int up = static_cast<int>(i); up >= 0; up = nodes_[static_cast<std::size_t>(up)].parent)
            to_origin = nodes_[static_cast<std::size_t>(up)].local * to_origin;
        for (const Placed& p : placed(static_cast<int>(i))) out.push_back({p.part, to_origin * p.transform});
    }
    return out;
}

std::vector<Model::Placed> Model::placed(int node) const {
    std::vector<Placed> out;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        // Coarse nodes are dropped only when the whole model is asked for; a coarse node passed in
        // directly still yields its parts.
        if (!below(static_cast<int>(i), node) || (node < 0 && coarse(static_cast<int>(i)))) continue;
        mat4 m(1.0f); // from node i up to (not including) `node`
        // For a chain A, B, C from parent to child, placed(A) gives C's parts B.local * C.local.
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
