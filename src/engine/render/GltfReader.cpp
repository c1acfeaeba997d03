#include "engine/render/GltfReader.h"

#include <tiny_gltf.h>

#include <cstring>
#include <utility>

#include "engine/core/Color.h"

namespace engine {
namespace {

/// glTF's right-handed axes to the world's left-handed ones (and back): x mirrored.
const mat4 kMirror = glm::scale(mat4(1.0f), vec3(-1.0f, 1.0f, 1.0f));

/// The bytes of accessor `a`, whose elements are `row` bytes each: the buffer holding them, with
/// the first at `start` and the next `stride` bytes on; nullptr when the accessor, its view or
/// any of its elements lies outside the file's buffers (sums are checked so none can wrap).
const std::vector<unsigned char>* element_bytes(const tinygltf::Model& m, const tinygltf::Accessor& a, std::size_t row,
                                                std::size_t& start, std::size_t& stride) {
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(m.bufferViews.size())) return nullptr;
    const tinygltf::BufferView& view = m.bufferViews[static_cast<std::size_t>(a.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(m.buffers.size())) return nullptr;
    const std::vector<unsigned char>& data = m.buffers[static_cast<std::size_t>(view.buffer)].data;
    const std::size_t size = data.size();
    if (view.byteOffset > size || a.byteOffset > size - view.byteOffset) return nullptr;
    start = view.byteOffset + a.byteOffset;
    stride = view.byteStride ? view.byteStride : row;
    if (a.count == 0) return &data;
    if (row > size - start || (a.count - 1) > (size - start - row) / stride) return nullptr;
    return &data;
}

/// The floats of accessor `index` (`components` per element); empty when absent or not floats.
std::vector<float> floats(const tinygltf::Model& m, int index, int components) {
    if (index < 0 || index >= static_cast<int>(m.accessors.size())) return {};
    const tinygltf::Accessor& a = m.accessors[static_cast<std::size_t>(index)];
    if (a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || tinygltf::GetNumComponentsInType(a.type) != components)
        return {};
    const std::size_t row = sizeof(float) * static_cast<std::size_t>(components);
    std::size_t start = 0, stride = 0;
    const auto* data = element_bytes(m, a, row, start, stride);
    if (!data) return {};
    std::vector<float> out(a.count * static_cast<std::size_t>(components));
    for (std::size_t i = 0; i < a.count; ++i) std::memcpy(&out[i * static_cast<std::size_t>(components)], &(*data)[start + i * stride], row);
    return out;
}

/// The indices of accessor `index` (bytes, shorts or ints); empty when absent or malformed.
std::vector<std::uint32_t> indices(const tinygltf::Model& m, int index) {
    if (index < 0 || index >= static_cast<int>(m.accessors.size())) return {};
    const tinygltf::Accessor& a = m.accessors[static_cast<std::size_t>(index)];
    int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
    if (a.type != TINYGLTF_TYPE_SCALAR || (size != 1 && size != 2 && size != 4)) return {};
    std::size_t start = 0, stride = 0;
    const auto* data = element_bytes(m, a, static_cast<std::size_t>(size), start, stride);
    if (!data) return {};
    std::vector<std::uint32_t> out(a.count);
    for (std::size_t i = 0; i < a.count; ++i) {
        std::uint32_t v = 0;
        std::memcpy(&v, &(*data)[start + i * stride], static_cast<std::size_t>(size)); // little-endian, as glTF
        out[i] = v;
    }
    return out;
}

vec3 vec3_of(const std::vector<double>& v, vec3 fallback) {
    return v.size() >= 3 ? vec3(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])) : fallback;
}

Model::Material material_of(const tinygltf::Material& g) {
    const auto& pbr = g.pbrMetallicRoughness;
    Model::Material m;
    m.name = g.name;
    m.base_color = vec3_of(pbr.baseColorFactor, vec3(1.0f)); // glTF factors are linear already
    m.metallic = static_cast<float>(pbr.metallicFactor);
    m.roughness = static_cast<float>(pbr.roughnessFactor);
    m.emission = vec3_of(g.emissiveFactor, vec3(0.0f));
    m.paint = g.name == "paint";
    return m;
}

/// The node's local matrix, in the world's axes.
mat4 local_of(const tinygltf::Node& n) {
    mat4 m(1.0f);
    if (n.matrix.size() == 16) {
        for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(n.matrix[static_cast<std::size_t>(i)]);
    } else {
        vec3 t = vec3_of(n.translation, vec3(0.0f)), s = vec3_of(n.scale, vec3(1.0f));
        quat r = n.rotation.size() == 4 ? quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                                               static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2]))
                                        : quat(1.0f, 0.0f, 0.0f, 0.0f);
        m = glm::translate(mat4(1.0f), t) * glm::mat4_cast(r) * glm::scale(mat4(1.0f), s);
    }
    return kMirror * m * kMirror;
}

} // namespace

bool GltfReader::read(const std::filesystem::path& file, std::string& error) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model g;
    std::string warning, reason;
    bool binary = file.extension() == ".glb";
    bool ok = binary ? loader.LoadBinaryFromFile(&g, &reason, &warning, file.string())
                     : loader.LoadASCIIFromFile(&g, &reason, &warning, file.string());
    if (!ok) return fail(file, reason.empty() ? "not a glTF 2.0 file" : reason, error);
    for (const tinygltf::Material& m : g.materials) materials_.push_back(material_of(m));
    std::vector<int> first_part(g.meshes.size() + 1, 0); // parts of mesh i: first_part[i] .. first_part[i + 1]
    for (std::size_t i = 0; i < g.meshes.size(); ++i) {
        for (const tinygltf::Primitive& p : g.meshes[i].primitives)
            if (!add_part(g, p, reason)) return fail(file, "mesh \"" + g.meshes[i].name + "\": " + reason, error);
        first_part[i + 1] = static_cast<int>(parts_.size());
    }
    for (const tinygltf::Node& n : g.nodes) add_node(n, first_part);
    for (std::size_t i = 0; i < g.nodes.size(); ++i)
        for (int c : g.nodes[i].children) adopt(static_cast<int>(i), c);
    return true;
}

void GltfReader::adopt(int parent, int child) {
    // A node has one parent, and no node is its own ancestor: other links of a broken file are
    // left out, so every walk up the tree ends.
    if (child < 0 || child >= static_cast<int>(nodes_.size()) || nodes_[static_cast<std::size_t>(child)].parent >= 0) return;
    for (int n = parent; n >= 0; n = nodes_[static_cast<std::size_t>(n)].parent)
        if (n == child) return;
    nodes_[static_cast<std::size_t>(child)].parent = parent;
}

bool GltfReader::fail(const std::filesystem::path& file, const std::string& reason, std::string& error) {
    // The glTF parser ends its reasons with a newline and may give several: one line of them.
    std::string line = reason.substr(0, reason.find_last_not_of(" \n\r") + 1);
    for (std::size_t at; (at = line.find_first_of("\r\n")) != std::string::npos;) line.replace(at, 1, "; ");
    error = "cannot read model " + file.string() + ": " + line;
    return false;
}

void GltfReader::add_node(const tinygltf::Node& n, const std::vector<int>& first_part) {
    Model::Node node;
    node.name = n.name;
    node.local = local_of(n);
    if (n.mesh >= 0 && n.mesh + 1 < static_cast<int>(first_part.size()))
        for (int p = first_part[static_cast<std::size_t>(n.mesh)]; p < first_part[static_cast<std::size_t>(n.mesh) + 1]; ++p)
            node.parts.push_back(p);
    nodes_.push_back(std::move(node));
}

bool GltfReader::add_part(const tinygltf::Model& g, const tinygltf::Primitive& p, std::string& reason) {
    // A primitive without a mode is a triangle list (tinygltf reads the absent mode as -1).
    if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) return reason = "only triangle lists are drawn", false;
    auto attribute = [&](const char* name) { auto it = p.attributes.find(name); return it == p.attributes.end() ? -1 : it->second; };
    std::vector<float> pos = floats(g, attribute("POSITION"), 3), nrm = floats(g, attribute("NORMAL"), 3);
    std::vector<float> uv = floats(g, attribute("TEXCOORD_0"), 2), ao = floats(g, attribute("_OCCLUSION"), 1);
    std::size_t count = pos.size() / 3;
    if (count == 0 || nrm.size() != pos.size()) return reason = "needs float positions and normals", false;
    Model::Part part;
    part.material = p.material >= 0 && p.material < static_cast<int>(materials_.size()) ? p.material : 0;
    for (std::size_t i = 0; i < count; ++i) {
        MeshVertex v{{-pos[3 * i], pos[3 * i + 1], pos[3 * i + 2]}, {-nrm[3 * i], nrm[3 * i + 1], nrm[3 * i + 2]}, vec2(0.0f)};
        if (uv.size() == 2 * count) v.uv = {uv[2 * i], uv[2 * i + 1]};
        if (ao.size() == count) v.occlusion = ao[i];
        part.vertices.push_back(v);
    }
    part.indices = p.indices >= 0 ? indices(g, p.indices) : std::vector<std::uint32_t>{};
    if (p.indices < 0)
        for (std::uint32_t i = 0; i < count; ++i) part.indices.push_back(i);
    if (part.indices.empty() || part.indices.size() % 3) return reason = "bad triangle indices", false;
    for (std::uint32_t i : part.indices)
        if (i >= count) return reason = "an index past the vertices", false;
    // Mirrored, a triangle's corners run the other way round: swap two to keep its front outside.
    for (std::size_t t = 0; t < part.indices.size(); t += 3) std::swap(part.indices[t + 1], part.indices[t + 2]);
    parts_.push_back(std::move(part));
    return true;
}

std::shared_ptr<const Model> GltfReader::load(const std::filesystem::path& file, std::string& error) {
    GltfReader r;
    if (!r.read(file, error)) return nullptr;
    return std::make_shared<const Model>(std::move(r.nodes_), std::move(r.parts_), std::move(r.materials_));
}

} // namespace engine
