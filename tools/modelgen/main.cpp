// Generates every model of the game as content/models/NAME.glb:
//   modelgen OUTPUT_DIR [NAME...]     (all models when no names are given)
// The output depends only on this code, so a run gives the same files byte for byte.
#include <cstdio>
#include <cstring>
#include <string>

#include "Catalogue.h"
#include "GlbWriter.h"
#include "Occlusion.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: modelgen OUTPUT_DIR [NAME...]\n");
        return 2;
    }
    modelgen::Catalogue catalogue;
    modelgen::vehicles(catalogue);
    modelgen::crane(catalogue);
    modelgen::trailers(catalogue);
    modelgen::machines(catalogue);
    modelgen::props(catalogue);
    modelgen::world(catalogue);
    for (modelgen::ModelSource& model : catalogue.models()) {
        bool wanted = argc == 2;
        for (int i = 2; i < argc; ++i) wanted = wanted || model.name == argv[i];
        if (!wanted) continue;
        modelgen::bake_occlusion(model);
        std::string error;
        if (!modelgen::write_glb(model, std::filesystem::path(argv[1]) / (model.name + ".glb"), error)) {
            std::fprintf(stderr, "modelgen: %s\n", error.c_str());
            return 1;
        }
        std::printf("modelgen: %s.glb\n", model.name.c_str());
    }
    return 0;
}
