#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

/// A capsule along one local axis; `height` is its full length, caps included.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;                  ///< m
    float height = 2.0f;                  ///< end to end, never less than 2·radius (m)
    ShapeAxis direction = ShapeAxis::Y;   ///< local axis it runs along

    static void describe(TypeBuilder<CapsuleCollider>& t);

protected:
    Shape make_shape(vec3 scale) const override;
    vec4 dimensions() const override { return {radius, height, static_cast<float>(direction), 0.0f}; }
};

} // namespace engine
