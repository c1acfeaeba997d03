/*
 * Describes the sphere's radius as a property and turns it into a Bullet shape paired with its
 * volume.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <glm/gtc/constants.hpp>

namespace engine {

void SphereCollider::describe(TypeBuilder<SphereCollider>& t) {
    describe_around(t, [&] { t.field("radius", &SphereCollider::radius).within(-PhysicsLimits::kMaxExtent, PhysicsLimits::kMaxExtent); });
}

Collider::Shape SphereCollider::make_shape(vec3 scale) const {
    // Radius -0.5 under scale (1, 3, 2) gives 1.5; a zero radius becomes kMinExtent.
    float r = std::max(std::fabs(radius) * std::max(scale.x, std::max(scale.y, scale.z)), kMinExtent);
    return {std::make_unique<btSphereShape>(r), 4.0f / 3.0f * glm::pi<float>() * r * r * r};
}

} // namespace engine
