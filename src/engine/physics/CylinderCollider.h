#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

/// A cylinder along one local axis.
class CylinderCollider : public Collider {
public:
    float radius = 0.5f;                  ///< m
    float height = 2.0f;                  ///< end to end (m)
    ShapeAxis direction = ShapeAxis::Y;   ///< local axis it runs along

    static void describe(TypeBuilder<CylinderCollider>& t);

protected:
    Shape make_shape(vec3 scale) const override;
    vec4 dimensions() const override { return {radius, height, static_cast<float>(direction), 0.0f}; }
};

} // namespace engine
