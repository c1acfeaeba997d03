#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace engine {

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
    describe_around(t, [&] { t.field("size", &BoxCollider::size).within(-PhysicsLimits::kMaxExtent, PhysicsLimits::kMaxExtent); });
}

Collider::Shape BoxCollider::make_shape(vec3 scale) const {
    vec3 half = glm::max(glm::abs(size) * scale, vec3(kMinExtent)) * 0.5f;
    auto box = std::make_unique<btBoxShape>(to_bt(half));
    // Bullet rounds a box's edges by its margin, which must stay inside the box.
    float smallest = std::min(half.x, std::min(half.y, half.z));
    box->setMargin(std::min(box->getMargin(), smallest * 0.5f));
    return {std::move(box), 8.0f * half.x * half.y * half.z};
}

} // namespace engine
