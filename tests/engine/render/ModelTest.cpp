// Models from glTF files: every generated model in content/models loads whole and sound, the
// reader keeps hierarchies, sides and faces, and scene files name models and nodes with clear
// errors for what is not there.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <tiny_gltf.h>

#include "engine/render/GltfReader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRef.h"
#include "engine/render/RenderTestScene.h"
#include "engine/scene/ContentDir.h"

namespace {

namespace fs = std::filesystem;
using engine::Model;
using engine::vec3;

// The root comes from a macro set by the build, so the tests don't look for content relative to
// the folder they are started in.
const fs::path kContent = fs::path(BOOMYARD_SOURCE_DIR) / "content";

/// Every vertex of `node` where the model puts it (the node's own frame included).
std::vector<vec3> points_of(const Model& m, int node) {
    std::vector<vec3> out;
    // placed(node) leaves the node's own transform out, so it is multiplied in front here. The
    // parents' transforms are not, which makes the points relative to the node's parent. The node
    // has to be a real index: -1 for the whole model would index out of range.
    engine::mat4 frame = m.nodes()[static_cast<std::size_t>(node)].local;
    for (const Model::Placed& p : m.placed(node))
        for (const engine::MeshVertex& v : m.parts()[static_cast<std::size_t>(p.part)].vertices)
            out.push_back(vec3(frame * p.transform * engine::vec4(v.position, 1.0f)));
    return out;
}

TEST(Model, EveryGeneratedModelLoadsWithNamedNodesAndSoundParts) {
    // Counted so that an empty models folder fails at the end instead of passing without a single
    // check.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(kContent / "models")) {
        if (entry.path().extension() != ".glb") continue;
        ++files;
        std::string error;
        auto model = engine::GltfReader::load(entry.path(), error);
        ASSERT_NE(model, nullptr) << error;
        EXPECT_FALSE(model->nodes().empty()) << entry.path();
        for (const Model::Node& n : model->nodes()) EXPECT_FALSE(n.name.empty()) << entry.path();
        for (const Model::Part& p : model->parts()) {
            // Three indices make a triangle, so a remainder would mean a cut-off one.
            EXPECT_EQ(p.indices.size() % 3, 0u);
            for (const engine::MeshVertex& v : p.vertices) {
                // These are ASSERTs because they run for each vertex: the first bad one ends the
                // test instead of filling the output with thousands of alike failures.
                ASSERT_GE(v.occlusion, 0.0f) << entry.path();
                ASSERT_LE(v.occlusion, 1.0f) << entry.path();
                ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-3f) << entry.path();
            }
        }
        // -1 asks about the whole model. A radius this small would mean that the geometry is lost
        // or scaled down to nearly nothing.
        EXPECT_GT(model->radius(-1), 0.1f) << entry.path();
    }
    EXPECT_GE(files, 20) << "run tools/build-models to make the models";
}

TEST(Model, GeneratedVehiclesKeepTheirSidesAndTheirFront) {
    std::string error;
    auto carrier = engine::GltfReader::load(kContent / "models/crane_carrier.glb", error);
    ASSERT_NE(carrier, nullptr) << error;
    float roof_x = 0.0f; // the carrier's cab sits on its left, its engine hood on its right
    int roof_points = 0;
    // Only points of the cab above 2.9 and ahead of z = 3.5 count, which picks out the front of
    // the roof. Their mean x has to be clearly negative; a model mirrored the wrong way would
    // bring it out positive.
    for (vec3 p : points_of(*carrier, carrier->find("cab")))
        if (p.y > 2.9f && p.z > 3.5f) roof_x += p.x, ++roof_points;
    // Also keeps the division below from running with a count of zero.
    ASSERT_GT(roof_points, 0);
    EXPECT_LT(roof_x / static_cast<float>(roof_points), -0.3f);
    auto truck = engine::GltfReader::load(kContent / "models/truck_tractor.glb", error);
    ASSERT_NE(truck, nullptr) << error;
    // Starts far below any real z, so the first point replaces it. The front is the largest z,
    // since vehicles face +z.
    float front = -1e9f;
    for (vec3 p : points_of(*truck, truck->find("cab"))) front = std::max(front, p.z);
    EXPECT_NEAR(front, 3.52f, 0.05f) << "the bumper leads";
}

// Counts what would be drawn: a part placed twice counts twice.
std::size_t triangles(const Model& m, const std::vector<Model::Placed>& placed) {
    std::size_t n = 0;
    for (const Model::Placed& p : placed) n += m.parts()[static_cast<std::size_t>(p.part)].indices.size() / 3;
    return n;
}

/// The bounds' size of `placed` parts.
vec3 extent(const Model& m, const std::vector<Model::Placed>& placed) {
    // The bounds start inside out, so the first vertex sets both corners. With no vertices at all
    // they stay that way and the size comes out negative.
    vec3 lo(1e9f), hi(-1e9f);
    for (const Model::Placed& p : placed)
        for (const engine::MeshVertex& v : m.parts()[static_cast<std::size_t>(p.part)].vertices) {
            // The node's own transform is left out here. That doesn't matter to the comparison
            // below, as both lists are taken relative to the same node.
            vec3 q(p.transform * engine::vec4(v.position, 1.0f));
            lo = glm::min(lo, q), hi = glm::max(hi, q);
        }
    return hi - lo;
}

TEST(Model, CoarseCopiesAreSmallerAlikeAndOutOfTheWholeModel) {
    struct Case {
        const char* file;
        const char* node; // nullptr: the whole model
    };
    // The wheel is asked for by node, because its dual and single forms each need a coarse copy of
    // their own; the other files are checked as a whole.
    for (Case c : {Case{"wheel", "dual"}, Case{"wheel", "single"}, Case{"yard_container", nullptr}, Case{"truck_tractor", nullptr}}) {
        std::string error;
        auto m = engine::GltfReader::load(kContent / "models" / (std::string(c.file) + ".glb"), error);
        ASSERT_NE(m, nullptr) << error;
        int node = c.node ? m->find(c.node) : -1;
        auto fine = m->placed(node), coarse = m->coarse_placed(node);
        ASSERT_FALSE(coarse.empty()) << c.file;
        // The limit is worked out in whole numbers: with 1000 fine triangles the coarse copy may
        // have 699 at most.
        EXPECT_LT(triangles(*m, coarse), triangles(*m, fine) * 7 / 10) << c.file;
        vec3 a = extent(*m, fine), b = extent(*m, coarse);
        // Compares sizes, not places. For a model 10 units across its diagonal, the two sizes may
        // differ by less than 0.5.
        EXPECT_LT(glm::length(a - b), 0.05f * glm::length(a)) << c.file << ": the coarse copy has the same bounds";
        // If one part were in both lists, the whole model would draw the coarse copy on top of the
        // fine one.
        for (const Model::Placed& p : fine) // drawn whole, a model leaves its coarse copy out
            for (const Model::Placed& q : coarse) ASSERT_NE(p.part, q.part) << c.file;
    }
}

/// Writes a glTF file of one triangle on node "bucket" below node "arm" (glTF's own axes).
/// An arm with a bucket below it holding one triangle; `spoil` breaks the file before it is written.
void write_arm(const fs::path& file, const std::function<void(tinygltf::Model&)>& spoil = {}) {
    tinygltf::Model g;
    // Six vectors of three floats: the corners (1, 0, 0), (0, 1, 0) and (0, 0, 0), then the normal
    // (0, 0, 1) three times. Each half takes 9 * 4 = 36 bytes, which is where the second view
    // starts.
    const float data[] = {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    g.buffers.emplace_back();
    g.buffers[0].data.resize(sizeof data);
    std::memcpy(g.buffers[0].data.data(), data, sizeof data);
    // Each pass adds one view and one accessor on it, so accessor 0 reads the positions and
    // accessor 1 the normals. The primitive's attributes below and the broken cases rely on that
    // order.
    for (std::size_t offset : {0u, 36u}) {
        tinygltf::BufferView v;
        v.buffer = 0, v.byteOffset = offset, v.byteLength = 36;
        g.bufferViews.push_back(v);
        tinygltf::Accessor a;
        a.bufferView = static_cast<int>(g.bufferViews.size() - 1), a.count = 3;
        a.type = TINYGLTF_TYPE_VEC3, a.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
        a.minValues = {0, 0, 0}, a.maxValues = {1, 1, 1};
        g.accessors.push_back(a);
    }
    tinygltf::Primitive p;
    // No index accessor is set, yet the hierarchy test reads part.indices, so the reader has to
    // make indices for such a primitive.
    p.attributes = {{"POSITION", 0}, {"NORMAL", 1}};
    g.meshes.emplace_back().primitives.push_back(p);
    tinygltf::Node arm, bucket;
    // Children and scene roots are indices into g.nodes, where the arm is 0 and the bucket 1.
    arm.name = "arm", arm.translation = {1, 0, 0}, arm.children = {1};
    bucket.name = "bucket", bucket.translation = {0, 2, 0}, bucket.mesh = 0;
    g.nodes = {arm, bucket};
    g.scenes.emplace_back().nodes = {0};
    g.asset.version = "2.0";
    // Runs after everything is built, so a case can overwrite any part of a sound file.
    if (spoil) spoil(g);
    // The buffer is embedded and the file written as text, so there is one file to load and
    // remove. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(tinygltf::TinyGLTF().WriteGltfSceneToFile(&g, file.string(), true, true, true, false));
}

TEST(Model, ReaderKeepsTheHierarchyMirroredIntoTheWorldsAxes) {
    fs::path file = fs::temp_directory_path() / "boomyard_arm.gltf";
    write_arm(file);
    std::string error;
    auto model = engine::GltfReader::load(file, error);
    ASSERT_NE(model, nullptr) << error;
    int arm = model->find("arm"), bucket = model->find("bucket");
    ASSERT_GE(bucket, 0);
    EXPECT_EQ(model->nodes()[static_cast<std::size_t>(bucket)].parent, arm);
    struct Case { int node; vec3 first; const char* what; };
    // The first corner is (1, 0, 0). In the file's axes the bucket adds (0, 2, 0) and the arm (1,
    // 0, 0), giving (2, 2, 0), and mirroring x makes that (-2, 2, 0). Asked for below the arm, the
    // arm's own shift drops out: (-1, 2, 0). For the bucket itself both drop out: (-1, 0, 0).
    const Case cases[] = {{-1, {-2, 2, 0}, "whole model"}, {arm, {-1, 2, 0}, "below the arm"}, {bucket, {-1, 0, 0}, "the bucket itself"}};
    for (const Case& c : cases) {
        auto placed = model->placed(c.node);
        ASSERT_EQ(placed.size(), 1u) << c.what;
        const Model::Part& part = model->parts()[static_cast<std::size_t>(placed[0].part)];
        vec3 p = vec3(placed[0].transform * engine::vec4(part.vertices[0].position, 1.0f));
        EXPECT_NEAR(glm::distance(p, c.first), 0.0f, 1e-5f) << c.what;
    }
    // The triangle faces where its normal points, as the primitives do (mirroring alone would turn it).
    const Model::Part& part = model->parts()[0];
    vec3 a = part.vertices[part.indices[0]].position, b = part.vertices[part.indices[1]].position,
         c = part.vertices[part.indices[2]].position;
    // Mirrored, the corners are (-1, 0, 0), (0, 1, 0) and (0, 0, 0). In the file's order their
    // cross product is (0, 0, -1), against the normal (0, 0, 1), so the reader has to turn the
    // index order round to make this positive.
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), part.vertices[0].normal), 0.0f);
    fs::remove(file);
}

// Broken files a fuzzer found: pointers outside the buffers, a node its own ancestor, a parser
// reason of several lines. Each is refused with one line, or loads with a tree whose walks end.
TEST(Model, BrokenFilesAreRefusedWithOneLineOrLoadWithATreeThatEnds) {
    using Spoil = std::function<void(tinygltf::Model&)>;
    struct Case { Spoil spoil; bool loads; const char* what; };
    // Pointers outside the file's data are refused, while wrong child links still load. In the
    // third case 2^62 elements of 12 bytes make 3 * 2^64, which is 0 in 64 bits, so a plain
    // multiplication would find that the data fits.
    const Case cases[] = {
        {[](tinygltf::Model& g) { g.bufferViews[0].buffer = 5; }, false, "a view of a buffer that is not there"},
        {[](tinygltf::Model& g) { g.accessors[0].bufferView = 9; }, false, "an accessor of a view that is not there"},
        {[](tinygltf::Model& g) { g.accessors[1].count = std::size_t{1} << 62; }, false, "a count whose size wraps"},
        {[](tinygltf::Model& g) { g.nodes[1].children = {0}; }, true, "arm and bucket each other's child"},
        {[](tinygltf::Model& g) { g.nodes[0].children = {0, 1}; }, true, "the arm its own child"},
    };
    const fs::path file = fs::temp_directory_path() / "boomyard_broken_arm.gltf";
    for (const Case& c : cases) {
        write_arm(file, c.spoil);
        std::string error;
        auto model = engine::GltfReader::load(file, error);
        ASSERT_EQ(model != nullptr, c.loads) << c.what << ": " << error;
        // One placement shows that the walk over the looped nodes ends and that it reaches the
        // bucket's triangle once, not once per turn.
        if (model) EXPECT_EQ(model->placed(-1).size(), 1u) << c.what;
        else EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
    }
    // Replaces the last case's file. The unnamed stream closes at the end of the statement, so the
    // text is on disk before the reader opens it.
    std::ofstream(file, std::ios::trunc) << R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 1}]})";
    std::string error;
    EXPECT_EQ(engine::GltfReader::load(file, error), nullptr);
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    fs::remove(file);
}

TEST(Model, SceneFilesNameModelsAndNodesOrGetAClearError) {
    render_test::RenderScene s;
    engine::ContentDir content(kContent);
    // ctx keeps the address of the content folder, so both folders have to live as long as the
    // reads below.
    engine::LoadContext ctx{s.scene(), s.h.engine().registry(), nullptr, "t.json", &content};
    fs::path junk = fs::temp_directory_path() / "boomyard_junk";
    fs::create_directories(junk / "models");
    std::ofstream(junk / "models/broken.glb") << "not a model";
    engine::ContentDir junk_content(junk);
    // `node` is compared by its sign alone: -1 stands for the whole model, and 0 for some node,
    // whatever its index.
    struct Case { engine::json text; bool ok; int node; const char* error; };
    const Case cases[] = {
        {"crate", true, -1, ""},
        {"truck_tractor#cab", true, 0, ""},
        {"truck_tractor#roof", false, 0, "model \"truck_tractor\" has no node \"roof\""},
        {"no_such_model", false, 0, "no model \"no_such_model\""},
        {"../prefabs/truck", false, 0, "is not a model name"},
        {42, false, 0, "expected a model name"},
        {"broken", false, 0, "cannot read model"},
    };
    for (const Case& c : cases) {
        engine::ModelRef ref;
        std::string err;
        // The broken file lies in the temporary folder only; the other cases need the real models.
        ctx.content = c.text == "broken" ? &junk_content : &content;
        EXPECT_EQ(engine::FieldCodec<engine::ModelRef>::read(ref, c.text, ctx, err), c.ok) << c.text;
        if (c.ok) EXPECT_EQ(ref.node >= 0, c.node >= 0) << c.text;
        else EXPECT_NE(err.find(c.error), std::string::npos) << c.text << ": " << err;
    }
    fs::remove_all(junk);
}

} // namespace
