#pragma once
// A model read from a glTF 2.0 file (.glb or .gltf): named nodes in a hierarchy, each with
// parts (triangle meshes, one material each). glTF is right-handed; the model is turned into
// the world's left-handed axes on load by mirroring x, so an asset's front (+z) stays in front.
// Models are immutable once loaded and shared by every renderer that draws one of them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/MeshVertex.h"

namespace engine {

class Model {
public:
    /// A surface of the model. Parts of a material named "paint" take the colour (and emission
    /// and texture) of the drawing renderer's material when it has one: a truck's body colour.
    struct Material {
        std::string name;
        vec3 base_color{1.0f}; ///< linear
        float metallic = 0.0f;  ///< 0..1
        float roughness = 0.6f; ///< 0..1
        vec3 emission{0.0f};    ///< linear
        bool paint = false;
    };
    struct Part {
        std::vector<MeshVertex> vertices;
        std::vector<std::uint32_t> indices; ///< triangles, clockwise seen from outside
        int material = 0;
    };
    struct Node {
        std::string name;
        int parent = -1;
        mat4 local{1.0f};       ///< to the parent
        std::vector<int> parts; ///< into parts()
    };
    /// A part as drawn for one node: its transform relative to that node.
    struct Placed {
        int part;
        mat4 transform;
    };

    /// Ends the names of a coarse copy's nodes: "dual" is drawn as "dual@1" where it is small on
    /// screen. Coarse nodes are not part of the whole model's ordinary parts.
    static constexpr std::string_view kCoarseSuffix = "@1";

    const std::vector<Node>& nodes() const { return nodes_; }
    const std::vector<Part>& parts() const { return parts_; }
    const std::vector<Material>& materials() const { return materials_; }
    /// The node called `name`; -1 when there is none.
    int find(std::string_view name) const;
    /// The parts of node `node` and of everything below it, placed relative to it (its own
    /// transform left out); node -1: the whole model, placed relative to the model's origin.
    std::vector<Placed> placed(int node) const;
    /// The same for the coarse copy of `node` (-1: of the whole model), placed alike; empty
    /// when the model has none.
    std::vector<Placed> coarse_placed(int node) const;
    /// Radius of a sphere about the origin of `node` (-1: the model) holding its placed parts.
    float radius(int node) const;

    /// Builds a model from its pieces (the loader and tests).
    Model(std::vector<Node> nodes, std::vector<Part> parts, std::vector<Material> materials);

private:
    bool below(int node, int ancestor) const;
    bool coarse(int node) const;

    std::vector<Node> nodes_;
    std::vector<Part> parts_;
    std::vector<Material> materials_;
};

} // namespace engine
