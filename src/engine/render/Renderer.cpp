/*
 * Creates a material on first request, so material() can return a reference.
 */
#include "engine/render/Renderer.h"

namespace engine {

Material& Renderer::material() {
    if (!material_) material_ = std::make_shared<Material>();
    return *material_;
}

} // namespace engine
