#pragma once
// Ray queries against the Bullet world. Boxes, which make up the ground, walls and most scenery,
// are met by an exact slab test in the box's own frame; every other shape goes through Bullet's
// general ray test. The callback's filter and closest-hit bookkeeping apply to both alike.
#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

class btCompoundShape;

namespace engine {

/// A ray from `from` to `to` (world) as the broadphase walks it: which objects' bounds it meets,
/// and each object's own test.
struct RaySegment : btBroadphaseRayCallback {
    RaySegment(const btVector3& a, const btVector3& b, btCollisionWorld::RayResultCallback& r);
    /// The broadphase's own test: the ray meets the bounds the broadphase keeps for `proxy`.
    bool meets(const btBroadphaseProxy& proxy) const;
    /// The object's own test (its filter first); false once nothing nearer can be found.
    bool process(const btBroadphaseProxy* proxy) override;
    /// Bullet's own test of a compound without a tree of its children, child by child in its
    /// order, but past the children whose bounds the ray misses (each child's test is a costly
    /// convex cast, and most bodies are several boxes).
    void compound(const btCollisionObject& object, const btCompoundShape& shape, const btTransform& pose);

    btVector3 from, to;
    btCollisionWorld::RayResultCallback* result;
};

/// Casts the ray from `from` to `to` (world) through the world's broadphase into `result`.
void ray_query(btCollisionWorld& world, const btVector3& from, const btVector3& to,
               btCollisionWorld::RayResultCallback& result);

/// The entry fraction of the ray along [0, 1] into a box of `half` extents centred at the origin
/// (local frame), and the local normal of the face it enters by; false on a miss. A ray that
/// starts inside hits at 0, facing out through the nearest face.
bool ray_box(const btVector3& from, const btVector3& to, const btVector3& half, btScalar& fraction,
             btVector3& normal);

} // namespace engine
