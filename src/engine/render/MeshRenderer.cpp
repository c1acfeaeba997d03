/*
 * Registers the mesh renderer's fields with the type builder, including the material reference it
 * inherits from its base class.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MaterialCodec.h"

namespace engine {

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& t) {
    t.field("mesh", &MeshRenderer::mesh);
    t.field("model", &MeshRenderer::model);
    t.field("material", &MeshRenderer::material_);
    t.field("castShadows", &MeshRenderer::castShadows);
    t.field("tileMetres", &MeshRenderer::tileMetres);
}

} // namespace engine
