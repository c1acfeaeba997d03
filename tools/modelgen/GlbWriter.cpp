/*
 * Turns a model's nodes into one glTF scene and saves it. For each node, write_glb() hands the
 * non-empty surfaces to Writer::primitive(), which moves the vertices into the node's units,
 * mirrors them, welds equal ones and stores the arrays through accessor(). All arrays share buffer
 * 0, and glTF refers to everything by position in a list, so entries are only ever appended. The
 * node's matrix is mirrored to match its vertices; change one and the other must follow.
 */
#include "GlbWriter.h"

#include <array>
#include <cstring>
#include <map>
#include <tiny_gltf.h>

namespace modelgen {
namespace {

const mat4 kMirror = glm::scale(mat4(1.0f), vec3(-1.0f, 1.0f, 1.0f));

/// Texture coordinates of a point on a node (in the node's own units) projected along the axis
/// its normal leans to most: 0..1 across each face of a node the size of its object, as on the
/// box primitive, so a scene's tiling means the same on the model.
vec2 texture_at(vec3 p, vec3 n) {
    vec3 a = glm::abs(n);
    // On a tie x wins over z, and z over y. A point (0.5, 0.25, -0.5) on an x face gives (0,
    // 0.75).
    if (a.x >= a.y && a.x >= a.z) return vec2(p.z, p.y) + 0.5f;
    if (a.z >= a.y) return vec2(p.x, p.y) + 0.5f;
    return vec2(p.x, p.z) + 0.5f;
}

// Appends to a model it does not own, which must outlive it. Use one writer for the whole file,
// since the materials already written are remembered here.
class Writer {
public:
    // Expects a model without buffers: accessor() writes to buffer 0, which has to be the one
    // added here.
    explicit Writer(tinygltf::Model& g) : g_(g) { g_.buffers.emplace_back(); }

    /// Appends `count` elements of `type` (floats, or unsigned ints for indices) as an accessor.
    int accessor(const void* data, std::size_t bytes, std::size_t count, int type, int component, int target) {
        // Padding comes before the offset is taken, because glTF wants data aligned to its
        // component size. Three 16-bit indices take 6 bytes, so 2 zeros follow before the next
        // floats.
        auto& buffer = g_.buffers[0].data;
        while (buffer.size() % 4) buffer.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0, view.byteOffset = buffer.size(), view.byteLength = bytes, view.target = target;
        buffer.insert(buffer.end(), static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + bytes);
        g_.bufferViews.push_back(view);
        tinygltf::Accessor a;
        a.bufferView = static_cast<int>(g_.bufferViews.size() - 1), a.count = count, a.type = type, a.componentType = component;
        g_.accessors.push_back(a);
        return static_cast<int>(g_.accessors.size() - 1);
    }

    int material(const Finish& f) {
        // Finishes are told apart by name alone, so if two share a name, the values of the first
        // one written stand for both.
        auto it = materials_.find(f.name);
        if (it != materials_.end()) return it->second;
        tinygltf::Material m;
        m.name = f.name;
        m.pbrMetallicRoughness.baseColorFactor = {f.color.x, f.color.y, f.color.z, 1.0};
        m.pbrMetallicRoughness.metallicFactor = f.metallic;
        m.pbrMetallicRoughness.roughnessFactor = f.roughness;
        m.emissiveFactor = {f.emission.x, f.emission.y, f.emission.z};
        g_.materials.push_back(m);
        return materials_[f.name] = static_cast<int>(g_.materials.size() - 1);
    }

    tinygltf::Primitive primitive(const Surface& s, const mat4& to_node) {
        std::vector<float> pos, nrm, uv, ao;
        // Frames can scale the axes unequally, and only the inverse transpose keeps normals
        // perpendicular to their faces then. The frame must therefore have no zero size.
        glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(to_node)));
        std::map<std::array<float, 9>, std::uint32_t> welded; // equal vertices (a quad's two triangles share two) once
        std::vector<std::uint32_t> index_of;
        for (const engine::MeshVertex& v : s.vertices) {
            vec3 p = vec3(to_node * engine::vec4(v.position, 1.0f)), n = glm::normalize(normals * v.normal);
            vec2 t = texture_at(p, n);
            // Position and normal have x mirrored here, while the texture coordinates came from
            // the unmirrored point. The normal is part of the key, so corners where flat faces
            // meet stay separate and the edge stays sharp.
            std::array<float, 9> key{-p.x, p.y, p.z, -n.x, n.y, n.z, t.x, t.y, v.occlusion};
            // The occlusion list grows by one for each vertex kept, so its size is the next free
            // index.
            auto [it, added] = welded.emplace(key, static_cast<std::uint32_t>(ao.size()));
            // Recorded for duplicates too, so that this list stays parallel to the source
            // vertices. A quad's six vertices a, b, c, a, c, d become 0, 1, 2, 0, 2, 3.
            index_of.push_back(it->second);
            if (!added) continue;
            pos.insert(pos.end(), key.begin(), key.begin() + 3);
            nrm.insert(nrm.end(), key.begin() + 3, key.begin() + 6);
            uv.insert(uv.end(), {t.x, t.y});
            ao.push_back(v.occlusion);
        }
        std::vector<std::uint32_t> idx;
        for (std::uint32_t i : s.indices) idx.push_back(index_of[i]);
        // Mirroring turns every triangle's front to the back; swapping two corners turns it round
        // again.
        for (std::size_t t = 0; t + 2 < idx.size(); t += 3) std::swap(idx[t + 1], idx[t + 2]); // mirrored
        tinygltf::Primitive p;
        std::size_t n = ao.size();
        p.attributes["POSITION"] = accessor(pos.data(), pos.size() * 4, n, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER);
        bounds(p.attributes["POSITION"], pos);
        p.attributes["NORMAL"] = accessor(nrm.data(), nrm.size() * 4, n, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER);
        p.attributes["TEXCOORD_0"] = accessor(uv.data(), uv.size() * 4, n, TINYGLTF_TYPE_VEC2, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER);
        p.attributes["_OCCLUSION"] = accessor(ao.data(), ao.size() * 4, n, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER);
        // With 65535 vertices the highest index is 65534, which keeps clear of 65535, the value
        // glTF reserves for 16-bit indices.
        if (n <= 0xffff) { // two bytes an index when they fit
            std::vector<std::uint16_t> shorts(idx.begin(), idx.end());
            p.indices = accessor(shorts.data(), shorts.size() * 2, shorts.size(), TINYGLTF_TYPE_SCALAR,
                                 TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        } else {
            p.indices = accessor(idx.data(), idx.size() * 4, idx.size(), TINYGLTF_TYPE_SCALAR,
                                 TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        }
        p.material = material(s.finish);
        p.mode = TINYGLTF_MODE_TRIANGLES;
        return p;
    }

private:
    /// glTF wants the bounds of every position accessor.
    void bounds(int accessor, const std::vector<float>& pos) {
        std::vector<double> lo(3, 1e30), hi(3, -1e30);
        for (std::size_t i = 0; i < pos.size(); ++i) lo[i % 3] = std::min(lo[i % 3], double(pos[i])), hi[i % 3] = std::max(hi[i % 3], double(pos[i]));
        g_.accessors[static_cast<std::size_t>(accessor)].minValues = lo;
        g_.accessors[static_cast<std::size_t>(accessor)].maxValues = hi;
    }

    tinygltf::Model& g_;
    std::map<std::string, int> materials_;
};

} // namespace

bool write_glb(const ModelSource& model, const std::filesystem::path& file, std::string& error) {
    tinygltf::Model g;
    g.asset.version = "2.0";
    g.asset.generator = "boomyard modelgen";
    Writer w(g);
    tinygltf::Scene scene;
    for (const NodeSource& n : model.nodes) {
        tinygltf::Mesh mesh;
        mesh.name = n.name;
        // Vertices are authored in model metres, so undoing the frame gives them in the node's own
        // units.
        mat4 to_node = glm::inverse(n.frame);
        for (const auto& [name, s] : n.mesh.surfaces())
            if (!s.indices.empty()) mesh.primitives.push_back(w.primitive(s, to_node));
        tinygltf::Node node;
        node.name = n.name;
        // A glTF mesh needs at least one primitive, so a node without triangles is written with
        // its name and matrix but no mesh.
        if (!mesh.primitives.empty()) {
            g.meshes.push_back(mesh);
            node.mesh = static_cast<int>(g.meshes.size() - 1);
        }
        // The mirror is its own inverse. A vertex stored as mirror * inverse(frame) * p,
        // multiplied by this matrix, comes out as mirror * p, the mirrored model point.
        mat4 m = kMirror * n.frame * kMirror;
        if (m != mat4(1.0f))
            for (int i = 0; i < 16; ++i) node.matrix.push_back(m[i / 4][i % 4]);
        g.nodes.push_back(node);
        scene.nodes.push_back(static_cast<int>(g.nodes.size() - 1));
    }
    g.scenes.push_back(scene);
    g.defaultScene = 0;
    tinygltf::TinyGLTF writer;
    // The flags embed images and buffers, turn pretty printing off and choose the binary form.
    // `error` is left untouched on success.
    if (!writer.WriteGltfSceneToFile(&g, file.string(), true, true, false, true))
        return error = "cannot write " + file.string(), false;
    return true;
}

} // namespace modelgen
