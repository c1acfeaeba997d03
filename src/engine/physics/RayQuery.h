#pragma once
// Ray queries against the Bullet world. Boxes, which make up the ground, walls and most scenery,
// are met by an exact slab test in the box's own frame; every other shape goes through Bullet's
// general ray test. The callback's filter and closest-hit bookkeeping apply to both alike.
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine {

/// Casts the ray from `from` to `to` (world) through the world's broadphase into `result`.
void ray_query(btCollisionWorld& world, const btVector3& from, const btVector3& to,
               btCollisionWorld::RayResultCallback& result);

/// The entry fraction of the ray along [0, 1] into a box of `half` extents centred at the origin
/// (local frame), and the local normal of the face it enters by; false on a miss. A ray that
/// starts inside hits at 0, facing out through the nearest face.
bool ray_box(const btVector3& from, const btVector3& to, const btVector3& half, btScalar& fraction,
             btVector3& normal);

} // namespace engine
