#include "engine/physics/CollisionFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/RigidBody.h"

namespace engine {

PhysicsProxy* proxy_of(const btCollisionObject& object) {
    return static_cast<PhysicsProxy*>(object.getUserPointer());
}

int groups::mask_of(int group) {
    switch (group) {
    case kDynamic: return kDynamic | kStatic | kKinematic | kStaticTrigger | kMovingTrigger | kTyre;
    case kTyre: return kDynamic;
    case kStatic: return kDynamic | kMovingTrigger;
    case kKinematic: return kDynamic | kStaticTrigger | kMovingTrigger;
    case kStaticTrigger: return kDynamic | kKinematic | kMovingTrigger;
    default: return kDynamic | kStatic | kKinematic | kStaticTrigger | kMovingTrigger;
    }
}

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return false;
    auto* pa = proxy_of(*static_cast<const btCollisionObject*>(a->m_clientObject));
    auto* pb = proxy_of(*static_cast<const btCollisionObject*>(b->m_clientObject));
    if (pa && pb && pa->body && pa->body == pb->body) return false;
    if (a->m_collisionFilterGroup == groups::kTyre) return light_for(pa, pb);
    if (b->m_collisionFilterGroup == groups::kTyre) return light_for(pb, pa);
    return true;
}

bool CollisionFilter::light_for(const PhysicsProxy* tyre, const PhysicsProxy* other) {
    return tyre && other && other->body && !other->body->is_kinematic() && other->body->mass() < tyre->tyre_light_limit;
}

} // namespace engine
