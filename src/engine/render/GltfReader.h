#pragma once
// Reads a glTF 2.0 file (binary .glb or text .gltf) into a Model: nodes with their names and
// matrices, triangle parts with positions, normals, texture coordinates and the baked sky
// occlusion (the custom "_OCCLUSION" attribute), and metallic-roughness materials.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Model.h"

namespace tinygltf {
class Model;
class Node;
struct Primitive;
}

namespace engine {

class GltfReader {
public:
    /// The model in `file`; nullptr with `error` naming the file and the reason.
    static std::shared_ptr<const Model> load(const std::filesystem::path& file, std::string& error);

private:
    bool read(const std::filesystem::path& file, std::string& error);
    static bool fail(const std::filesystem::path& file, const std::string& reason, std::string& error);
    void add_node(const tinygltf::Node& n, const std::vector<int>& first_part);
    void adopt(int parent, int child);
    bool add_part(const tinygltf::Model& g, const tinygltf::Primitive& p, std::string& reason);

    std::vector<Model::Node> nodes_;
    std::vector<Model::Part> parts_;
    std::vector<Model::Material> materials_;
};

} // namespace engine
