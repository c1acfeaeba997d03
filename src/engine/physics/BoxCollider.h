#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A box centred on `center`, aligned with its node's axes.
class BoxCollider : public Collider {
public:
    vec3 size{1.0f};  ///< edge lengths along the node's x, y, z (m, scaled with the node)

    static void describe(TypeBuilder<BoxCollider>& t);

protected:
    Shape make_shape(vec3 scale) const override;
    vec4 dimensions() const override { return {size, 0.0f}; }
};

} // namespace engine
