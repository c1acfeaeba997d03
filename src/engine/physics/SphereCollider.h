#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A sphere centred on `center`; its radius grows with the node's largest scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;  ///< m

    static void describe(TypeBuilder<SphereCollider>& t);

protected:
    Shape make_shape(vec3 scale) const override;
    vec4 dimensions() const override { return {radius, 0.0f, 0.0f, 0.0f}; }
};

} // namespace engine
