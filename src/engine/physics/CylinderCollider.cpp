/*
 * Builds the Bullet shape for a cylinder from its fields and the object's scale, and returns it
 * together with its volume.
 */
#include "engine/physics/CylinderCollider.h"

#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <glm/gtc/constants.hpp>

#include "engine/physics/AxialShape.h"
#include "engine/physics/PhysicsCodecs.h"

namespace engine {

void CylinderCollider::describe(TypeBuilder<CylinderCollider>& t) {
    describe_around(t, [&] {
        t.field("radius", &CylinderCollider::radius).within(-PhysicsLimits::kMaxExtent, PhysicsLimits::kMaxExtent);
        t.field("height", &CylinderCollider::height).within(-PhysicsLimits::kMaxExtent, PhysicsLimits::kMaxExtent);
        t.field("direction", &CylinderCollider::direction);
    });
}

Collider::Shape CylinderCollider::make_shape(vec3 scale) const {
    AxialSize s = scale_axial(radius, height, direction, scale, kMinExtent);
    std::unique_ptr<btCollisionShape> shape;
    switch (direction) {
    // Bullet takes half extents, so only the height is halved, and it goes in the slot of the
    // chosen axis: a scaled radius of 0.5 and height of 2 along X give (1, 0.5, 0.5).
    case ShapeAxis::X: shape = std::make_unique<btCylinderShapeX>(btVector3(s.height / 2, s.radius, s.radius)); break;
    case ShapeAxis::Y: shape = std::make_unique<btCylinderShape>(btVector3(s.radius, s.height / 2, s.radius)); break;
    case ShapeAxis::Z: shape = std::make_unique<btCylinderShapeZ>(btVector3(s.radius, s.radius, s.height / 2)); break;
    }
    // Bullet rounds the edges by the margin, which must stay inside the cylinder.
    shape->setMargin(std::min(shape->getMargin(), std::min(s.radius, s.height / 2) * 0.5f));
    // Uses the scaled sizes and leaves the rounding by the margin out: radius 0.5 and height 2
    // give about 1.57.
    return {std::move(shape), glm::pi<float>() * s.radius * s.radius * s.height};
}

} // namespace engine
