/*
 * Decides which pairs Bullet's broadphase may keep. The group masks are tested first, then the
 * proxies behind both objects settle what groups cannot express: parts of one body, tyres against
 * light bodies, and kinematic parts riding on a carrier.
 */
#include "engine/physics/CollisionFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/core/Node.h"
#include "engine/physics/RigidBody.h"

namespace engine {

PhysicsProxy* proxy_of(const btCollisionObject& object) {
    return static_cast<PhysicsProxy*>(object.getUserPointer());
}

// A pair passes only if each group lists the other, so a change to one case needs the matching
// change in the other. The default case serves kMovingTrigger.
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

namespace {

// A kinematic part below a body (a loader's bucket, a dump bed) moves with it and through it.
bool rides_on(const RigidBody& part, const RigidBody& carrier) {
    // Only a kinematic part rides: a dynamic body below another one still meets it.
    return part.is_kinematic() && part.node().is_descendant_of(carrier.node());
}

} // namespace

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return false;
    auto* pa = proxy_of(*static_cast<const btCollisionObject*>(a->m_clientObject));
    auto* pb = proxy_of(*static_cast<const btCollisionObject*>(b->m_clientObject));
    if (pa && pb && pa->body && pa->body == pb->body) return false;
    if (a->m_collisionFilterGroup == groups::kTyre) return light_for(pa, pb);
    if (b->m_collisionFilterGroup == groups::kTyre) return light_for(pb, pa);
    // Without two bodies there is no carrier to ride on, and the masks have already allowed the
    // pair.
    if (!pa || !pb || !pa->body || !pb->body) return true;
    return !rides_on(*pa->body, *pb->body) && !rides_on(*pb->body, *pa->body);
}

// The limit itself is excluded: with a limit of 100 kg a 99 kg body meets the tyre and a 100 kg
// body does not.
bool CollisionFilter::light_for(const PhysicsProxy* tyre, const PhysicsProxy* other) {
    return tyre && other && other->body && !other->body->is_kinematic() && other->body->mass() < tyre->tyre_light_limit;
}

} // namespace engine
