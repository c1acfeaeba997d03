#pragma once
// The models' parts on the GPU, uploaded when a model is first drawn, and for each model node
// drawn the list of its parts placed relative to it (worked out once, not every frame).
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/ModelRef.h"
#include "engine/render/gl/GpuMesh.h"

namespace engine::gl {

class ModelMeshes {
public:
    struct Drawn {
        const GpuMesh* mesh;
        mat4 transform; ///< relative to the drawn node
        const Model::Material* material;
    };
    struct Node {
        std::vector<Drawn> parts;
        std::vector<Drawn> coarse; ///< the coarse copy's parts; empty: the model has none
        float radius = 0.0f; ///< of a sphere about the node holding its parts, model units
    };

    /// What drawing `ref` (which must hold a model) draws; uploads the model on first use.
    const Node& get(const ModelRef& ref);

private:
    struct Uploaded {
        std::vector<std::unique_ptr<GpuMesh>> meshes; ///< one a part
        std::map<int, Node> nodes;                    ///< by node index (-1: the whole model)
    };
    Uploaded& upload(const Model& model);
    static std::vector<Drawn> drawn(const Uploaded& u, const Model& model, const std::vector<Model::Placed>& placed);

    // Models live as long as the process (their cache never forgets), so their addresses are keys.
    std::map<const Model*, Uploaded> models_;
};

} // namespace engine::gl
