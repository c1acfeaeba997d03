#pragma once
// What mesh and line renderers share: the material they are drawn with.
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
public:
    /// The material drawn with (shared with whoever else holds it); made on first use when empty.
    Material& material();
    const MaterialRef& shared_material() const { return material_; }
    void set_material(MaterialRef m) { material_ = std::move(m); }

protected:
    MaterialRef material_;
};

} // namespace engine
