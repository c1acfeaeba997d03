/*
 * Turns a capsule's radius, full height and axis into a Bullet capsule, together with the volume
 * that weights it among a body's colliders.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <glm/gtc/constants.hpp>

#include "engine/physics/AxialShape.h"
#include "engine/physics/PhysicsCodecs.h"

namespace engine {

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& t) {
    describe_around(t, [&] {
        t.field("radius", &CapsuleCollider::radius).within(-PhysicsLimits::kMaxExtent, PhysicsLimits::kMaxExtent);
        t.field("height", &CapsuleCollider::height).within(-PhysicsLimits::kMaxExtent, PhysicsLimits::kMaxExtent);
        t.field("direction", &CapsuleCollider::direction);
    });
}

Collider::Shape CapsuleCollider::make_shape(vec3 scale) const {
    AxialSize s = scale_axial(radius, height, direction, scale, kMinExtent);
    // Radius 0.5 and height 2 leave 1 between the cap centres. A height at or below the diameter
    // gives 0, which makes the capsule a sphere.
    float body = std::max(s.height - 2.0f * s.radius, 0.0f); // Bullet takes the length between the cap centres
    std::unique_ptr<btCollisionShape> shape;
    switch (direction) {
    case ShapeAxis::X: shape = std::make_unique<btCapsuleShapeX>(s.radius, body); break;
    case ShapeAxis::Y: shape = std::make_unique<btCapsuleShape>(s.radius, body); break;
    case ShapeAxis::Z: shape = std::make_unique<btCapsuleShapeZ>(s.radius, body); break;
    }
    float pi = glm::pi<float>();
    // Cylinder and two half-sphere caps with pi·r² taken out: radius 0.5 and body 1 give 0.785 ·
    // 1.667, about 1.31 m³.
    return {std::move(shape), pi * s.radius * s.radius * (body + 4.0f / 3.0f * s.radius)};
}

} // namespace engine
