#include "engine/physics/CollisionFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine {

PhysicsProxy* proxy_of(const btCollisionObject& object) {
    return static_cast<PhysicsProxy*>(object.getUserPointer());
}

int groups::mask_of(int group) {
    switch (group) {
    case kDynamic: return kDynamic | kStatic | kKinematic | kStaticTrigger | kMovingTrigger;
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
    return !(pa && pb && pa->body && pa->body == pb->body);
}

} // namespace engine
