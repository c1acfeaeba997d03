#pragma once
// Bakes how much of the sky each vertex of a model sees: rays over the hemisphere about its
// normal against every triangle of the model and the ground, the share that escapes becoming
// the vertex's occlusion (kept in the glTF file as the "_OCCLUSION" attribute).
#include "ModelSource.h"

namespace modelgen {

void bake_occlusion(ModelSource& model);

} // namespace modelgen
