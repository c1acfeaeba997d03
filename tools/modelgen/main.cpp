// Generates every model of the game as content/models/NAME.glb:
//   modelgen OUTPUT_DIR [NAME...]     (all models when no names are given)
// Each model is built twice: as authored, and as its coarse copy (MeshBuilder::coarse), whose
// nodes are written beside the others with the suffix engine::Model::kCoarseSuffix when it
// saves enough triangles; the renderer draws them where the model is small on screen.
// The output depends only on this code, so a run gives the same files byte for byte.
#include <cstdio>
#include <cstring>
#include <string>

#include "Catalogue.h"
#include "GlbWriter.h"
#include "Occlusion.h"
#include "engine/render/Model.h"

namespace {

constexpr double kWorthwhile = 0.7; ///< a coarse copy is kept when it has at most this share of the triangles

modelgen::Catalogue build(bool coarse) {
    modelgen::MeshBuilder::coarse = coarse;
    modelgen::Catalogue catalogue;
    modelgen::vehicles(catalogue);
    modelgen::crane(catalogue);
    modelgen::trailers(catalogue);
    modelgen::machines(catalogue);
    modelgen::props(catalogue);
    modelgen::world(catalogue);
    modelgen::MeshBuilder::coarse = false;
    return catalogue;
}

std::size_t triangles(const modelgen::ModelSource& model) {
    std::size_t n = 0;
    for (const modelgen::NodeSource& node : model.nodes)
        for (const auto& [name, s] : node.mesh.surfaces()) n += s.indices.size() / 3;
    return n;
}

/// Adds the nodes of `coarse` (the same model built coarse, occlusion baked) to `model`.
void add_coarse_copy(modelgen::ModelSource& model, modelgen::ModelSource& coarse) {
    if (static_cast<double>(triangles(coarse)) > kWorthwhile * static_cast<double>(triangles(model))) return;
    for (modelgen::NodeSource& node : coarse.nodes)
        model.nodes.push_back({node.name + std::string(engine::Model::kCoarseSuffix), node.frame, std::move(node.mesh)});
}

bool wanted(const std::string& name, int argc, char** argv) {
    for (int i = 2; i < argc; ++i)
        if (name == argv[i]) return true;
    return argc == 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: modelgen OUTPUT_DIR [NAME...]\n");
        return 2;
    }
    modelgen::Catalogue fine = build(false), coarse = build(true);
    auto copy = coarse.models().begin();
    for (modelgen::ModelSource& model : fine.models()) {
        modelgen::ModelSource& coarse_model = *copy++;
        if (!wanted(model.name, argc, argv)) continue;
        modelgen::bake_occlusion(model); // each copy shades only itself
        modelgen::bake_occlusion(coarse_model);
        add_coarse_copy(model, coarse_model);
        std::string error;
        if (!modelgen::write_glb(model, std::filesystem::path(argv[1]) / (model.name + ".glb"), error)) {
            std::fprintf(stderr, "modelgen: %s\n", error.c_str());
            return 1;
        }
        std::printf("modelgen: %s.glb\n", model.name.c_str());
    }
    return 0;
}
